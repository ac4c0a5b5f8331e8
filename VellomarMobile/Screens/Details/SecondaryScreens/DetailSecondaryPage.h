#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/DeclarativeUI/AnyView.h"
#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

// The declarative pages of the secondary screens: the page shapes they
// share and the bases of a screen's own page (see
// DetailSecondaryViewController, whose `Page` is one of them).

namespace DetailSecondaryScreens {

// The page of a screen of one card: the section title above the card, 8
// points in from the sides, in a scroll view over the secondary background
// that runs under the bottom safe area, with room below for the Call bar
// and the plus button.
AnyView cardPage(const std::string& sectionTitle, const AnyView& card);
// The same page around any content: the views one under the other, 8
// points in from the sides, with the room for the Call bar and the plus
// button below them unless `insetBottom` is false.
AnyView page(std::vector<AnyView> content, bool insetBottom = true);
// A card of detail rows, one under the other, in the primary text colour
// and the settings option font.
AnyView card(std::vector<AnyView> rows);
// A titled section of a page: the section title over the content, both
// aligned as given.
AnyView section(const std::string& title, const AnyView& content,
                HorizontalAlignment alignment = HorizontalAlignment::leading);

}  // namespace DetailSecondaryScreens

// The page of a secondary screen over its view model (kept as its state);
// the screen's own page gives body().
template <class ViewModel>
class DetailSecondaryPage : public View {
 public:
  explicit DetailSecondaryPage(std::shared_ptr<ViewModel> viewModel)
      : viewModel_(this, std::move(viewModel)) {}

 protected:
  // A row's tap: calls the view model's `action` with the row's value
  // while the view model lives.
  template <class Value, class Action>
  std::function<void(Value)> tap(Action action) const {
    std::weak_ptr<ViewModel> weak = viewModel_.get();
    return [weak, action](Value value) {
      if (auto model = weak.lock()) std::invoke(action, *model, value);
    };
  }

  StateObject<ViewModel> viewModel_;
};

// A secondary screen's page made from values alone: what it shows
// (`data`) and what a tapped row calls with the row's value (`tap`). The
// screen's own content derives from it and gives body().
template <class Data, class Value>
struct DetailSecondaryContent : View {
  DetailSecondaryContent(Data data, std::function<void(Value)> tap)
      : data(std::move(data)), tap(std::move(tap)) {}

  Data data;
  std::function<void(Value)> tap;
};

template <class Content, class ViewModel>
void embedSecondaryPage(UIViewController& screen, const std::shared_ptr<ViewModel>& viewModel) {
  constrainToEdges(embed(Content(viewModel), screen), *screen.view());
}
