#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Foundation/URL.h"
#include "Platform/Reactive/PublisherFiltering.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/MenuActionButton.h"
#include "VellomarMobile/Screens/Details/Record/ChildScreens.h"
#include "VellomarMobile/Screens/Details/Record/SearchRecordDetailCommandBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

namespace DetailSecondaryScreens {

// Pushes the task editor for a new task about the screen's record, when
// the screen is in a navigation stack.
void showCreateTask(UIViewController& screen, DetailSecondaryViewModel& viewModel);
// Pushes the add-document form for the picked file, the same way.
void showAddDocument(UIViewController& screen, DetailSecondaryViewModel& viewModel,
                     const URL& fileURL);

}  // namespace DetailSecondaryScreens

// Puts a screen's declarative page (`Content`, made from the view model)
// under the bars, edge to edge; defined in DetailSecondaryPage.h, which a
// screen with a page includes.
template <class Content, class ViewModel>
void embedSecondaryPage(UIViewController& screen, const std::shared_ptr<ViewModel>& viewModel);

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
        nextTurn());
  }

  // Puts the screen's page over the view model under the bars, edge to edge.
  template <class Content>
  void embedPage() {
    embedSecondaryPage<Content>(*this, this->viewModel);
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
        nextTurn());
  }
};
