#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Reactive/PublisherFiltering.h"
#include "Platform/Reactive/Scheduler.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Screens/Details/Record/ChildScreens.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePageViewControllerBase.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePageViewModel.h"

class DetailPageTableView;
class RecordDetailHomePageDataSource;
class RecordDetailHomePageList;

// A record's Details tab over its kind's view model. A tapped card's
// screen (the tab's `displayState`, through the subclass's `childScreens`)
// is pushed on the record screen's navigation controller and popped when
// it reports that it closed. Section titles are `TitleView`s, flush with
// the cards.
template <std::derived_from<RecordDetailHomePageViewModel> ViewModel,
          std::derived_from<DetailPageTitleView> TitleView = DetailPageTitleView>
class RecordDetailHomePageViewController
    : public BindableViewController<ViewModel, RecordDetailHomePageViewControllerBase> {
 public:
  using Base = BindableViewController<ViewModel, RecordDetailHomePageViewControllerBase>;
  using DisplayState = typename ViewModel::DisplayState;
  using Screens = ChildScreens<ViewModel, DisplayState>;
  // The names a kind's table of screens uses: its tab and its states.
  using Model = ViewModel;
  using State = DisplayState;

  explicit RecordDetailHomePageViewController(std::shared_ptr<ViewModel> viewModel)
      : Base(std::move(viewModel)) {}

  // The screens the tab's display states open.
  virtual Screens childScreens() const = 0;
  // The screen a display state opens; none where the tab has nothing to
  // show there.
  std::shared_ptr<UIViewController> childViewController(DisplayState state) {
    return childScreens().screen(*this->viewModel, state);
  }

  // Every record's section titles start flush with the cards' leading
  // edge, where other list pages inset theirs.
  std::shared_ptr<DetailPageTitleView> createTitleView(std::int64_t section = 0) override {
    return makeView<TitleView>(this->viewModel, section, 0);
  }

  void bind() override {
    Base::bind();
    // Navigation waits for the next turn: never in the middle of a delivery.
    follow(this->viewModel->displayState.publisher().dropFirst().removeDuplicates(), *this,
           &RecordDetailHomePageViewController::updateDisplayState, nextTurn());
  }

 private:
  void updateDisplayState(const std::optional<DisplayState>& state) {
    if (!state) {
      this->hideChildViewController();
      return;
    }
    if (!this->navigationController()) return;
    pushChildScreen(*this, childViewController(*state));
  }
};
