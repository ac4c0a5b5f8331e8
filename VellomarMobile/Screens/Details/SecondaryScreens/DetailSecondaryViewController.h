#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/DeclarativeUI/AnyView.h"
#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Controls/UIKit/MenuActionButton.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Screens/Details/ChildScreens.h"
#include "VellomarMobile/Screens/Details/SearchRecordDetailBars.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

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

// Pushes the task editor for a new task about the screen's record, when
// the screen is in a navigation stack.
void showCreateTask(UIViewController& screen, DetailSecondaryViewModel& viewModel);
// Pushes the add-document form for the picked file, the same way.
void showAddDocument(UIViewController& screen, DetailSecondaryViewModel& viewModel,
                     const URL& fileURL);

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

// The controller every secondary screen of a record shares: its title bar
// (`TitleBar`, made over the view model), the record's Call bar and the
// plus button with the record's floating actions, the status bar in light
// content over the presenting screen's bar colour, and the child screens
// the view model asks for: the task editor, the file picker and then the
// add-document form; none pops whichever of them is still on top. Every
// request is followed, a repeated one too. The screen never pops itself:
// its back button tells the presenting view model.
//
// Subclasses add the content in viewDidLoad(), or name the page that is
// the content as `Page`. Made with
// makeViewController<Screen>(viewModel). Main thread only.
template <std::derived_from<DetailSecondaryViewModel> ViewModel, class TitleBar, class Page = void>
class DetailSecondaryViewController : public BindableViewController<ViewModel> {
 public:
  using Base = BindableViewController<ViewModel>;
  using DisplayState = DetailSecondaryViewModel::DisplayState;

  explicit DetailSecondaryViewController(std::shared_ptr<ViewModel> viewModel)
      : Base(std::move(viewModel)) {}

  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }
  // The presenting screen's colour; none (the default) once it has gone.
  std::optional<UIColor> navigationBarColor() const override {
    auto presenting = this->viewModel->presentingViewModel();
    return presenting ? presenting->navigationBarColor() : std::nullopt;
  }
  std::shared_ptr<UIView> titleBarView() override { return titleBar(); }
  std::shared_ptr<UIView> commandBarView() override { return commandBar(); }
  std::shared_ptr<UIView> commandActionButton() override { return menuButton(); }

  const std::shared_ptr<TitleBar>& titleBar() {
    if (!titleBar_) titleBar_ = makeView<TitleBar>(this->viewModel);
    return titleBar_;
  }
  const std::shared_ptr<SearchRecordDetailCommandBarView>& commandBar() {
    if (!commandBar_) commandBar_ = makeView<SearchRecordDetailCommandBarView>(this->viewModel);
    return commandBar_;
  }
  const std::shared_ptr<MenuActionButton>& menuButton() {
    if (!menuButton_) menuButton_ = makeView<MenuActionButton>(this->viewModel);
    return menuButton_;
  }

  // With a `Page`, the page over the view model fills the screen.
  void viewDidLoad() override {
    Base::viewDidLoad();
    if constexpr (!std::is_void_v<Page>) embedPage<Page>();
  }

  void bind() override {
    Base::bind();
    follow(
        this->viewModel->displayState.publisher().dropFirst(), *this,
        [](DetailSecondaryViewController& self, const std::optional<DisplayState>& state) {
          if (!state) {
            self.hideChildViewController();
          } else if (*state == DisplayState::isShowingCreateTask) {
            self.showCreateTaskViewController();
          } else {
            self.showFilePicker();
          }
        },
        AnyScheduler::main());
  }

  // Puts the screen's page over the view model under the bars, edge to edge.
  template <class Content>
  void embedPage() {
    constrainToEdges(embed(Content(this->viewModel), *this), *this->view());
  }

  void showCreateTaskViewController() {
    DetailSecondaryScreens::showCreateTask(*this, *this->viewModel);
  }
  void showAddDocumentViewController(const URL& fileURL) override {
    DetailSecondaryScreens::showAddDocument(*this, *this->viewModel, fileURL);
  }

 private:
  std::shared_ptr<TitleBar> titleBar_;
  std::shared_ptr<SearchRecordDetailCommandBarView> commandBar_;
  std::shared_ptr<MenuActionButton> menuButton_;
};

// A secondary screen whose rows open screens of their own (see
// DetailSecondaryOpeningViewModel): besides the shell's requests it pushes
// the screen of each new `detailState` value (`detailViewController`), a
// value equal to the one before dropped, so two quick taps on one row push
// one screen; none pops whichever child is still on top.
template <class ViewModel, class TitleBar, class Page = void>
class DetailSecondaryOpeningViewController
    : public DetailSecondaryViewController<ViewModel, TitleBar, Page> {
 public:
  using Base = DetailSecondaryViewController<ViewModel, TitleBar, Page>;
  using Detail = typename ViewModel::DetailType;
  using Base::Base;

  // The screen a row's value opens; none when there is nothing to show.
  virtual std::shared_ptr<UIViewController> detailViewController(const Detail& detail) = 0;

  void bind() override {
    Base::bind();
    follow(
        this->viewModel->detailState.publisher().dropFirst().removeDuplicates(), *this,
        [](DetailSecondaryOpeningViewController& self, const std::optional<Detail>& detail) {
          if (!detail) {
            self.hideChildViewController();
            return;
          }
          if (!self.navigationController()) return;
          pushChildScreen(self, self.detailViewController(*detail));
        },
        AnyScheduler::main());
  }
};
