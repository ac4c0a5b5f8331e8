#pragma once

#include <optional>
#include <vector>

#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePageViewModel.h"

// A Details tab whose tapped cards ask for the child screens of `State`
// (`displayState`), each card target to its screen by the tab's routes.
template <class State>
class RecordDetailHomePage : public RecordDetailHomePageViewModel {
 public:
  using DisplayState = State;
  using RecordDetailHomePageViewModel::RecordDetailHomePageViewModel;

  // Every assignment is published, an equal one too.
  Published<std::optional<State>> displayState{this, std::nullopt};

  // Clears `displayState`, whatever the mode.
  void childViewModelDidDismiss(DismissMode /*mode*/) override { displayState = std::nullopt; }

 protected:
  struct Route {
    DetailHomeRowTarget target;
    State state;
  };
  // Which of the tab's own cards opens which screen; the cards every tab
  // shares open theirs without being named here (`sharedRoutes`).
  virtual std::vector<Route> routes() const = 0;

 private:
  // The summary, the e-mail list (on a tab that has one), the other
  // details and a folder.
  static std::vector<Route> sharedRoutes() {
    using Kind = DetailHomeRowTarget::Kind;
    std::vector<Route> shared{
        {DetailHomeRowTarget::of(Kind::summary), State::isShowingDetailSummary},
        {DetailHomeRowTarget::of(Kind::otherDetails), State::isShowingDetailOther},
        {DetailHomeRowTarget::folder(), State::isShowingDetailFolder}};
    if constexpr (requires { State::isShowingDetailEmail; }) {
      shared.push_back({DetailHomeRowTarget::emailList(), State::isShowingDetailEmail});
    }
    return shared;
  }
  bool open(const DetailHomeRowTarget& target) final {
    for (const auto& routeList : {routes(), sharedRoutes()}) {
      for (const auto& route : routeList) {
        if (route.target == target) {
          displayState = route.state;
          return true;
        }
      }
    }
    return false;
  }
};
