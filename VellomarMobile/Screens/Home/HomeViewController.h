#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UITabBar.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Controls/UIKit/MenuActionButton.h"
#include "VellomarMobile/Controls/UIKit/ScrollableStackView.h"
#include "VellomarMobile/Screens/Home/HomeViewModel.h"

// The home screen's tab bar.
class HomeTabBar : public UITabBar {
  UI_TYPE_NAME(HomeTabBar)

 public:
  HomeTabBar() : UITabBar(CGRect{}) {}
};

// The screen a signed-in user works in: the page of the selected tab above
// a tab bar of four tabs (Tasks, Searches, Jobs, Folders) around a raised
// round create-new button. Every tab is a navigation stack of its own; the
// tab bar and the button go while a pushed screen that hides the bottom
// bar shows, and come back on the stack's root. The view model's
// create-new state becomes navigation: a task editor is pushed onto the
// selected tab and popped when the creation ends.
class HomeViewController : public BindableViewController<HomeViewModel>,
                           public UITabBarDelegate,
                           public UINavigationControllerDelegate {
  UI_TYPE_NAME(HomeViewController)

 public:
  explicit HomeViewController(std::shared_ptr<HomeViewModel> viewModel);

  // The five entries, in tab order: the four tab stacks and the empty
  // controller under the centre button (tag -1). A tab the app has no
  // screen for yet has a plain empty controller.
  const std::optional<std::vector<std::shared_ptr<UIViewController>>>& viewControllers() const {
    return viewControllers_;
  }
  // Replaces the tab bar's items by those of the list; none keeps them.
  void setViewControllers(std::optional<std::vector<std::shared_ptr<UIViewController>>> list);
  const std::shared_ptr<UIViewController>& selectedViewController() const {
    return selectedViewController_;
  }
  // The selected entry as a navigation stack; none before a tab is chosen.
  UINavigationController* currentNavigationController() const;
  // Shows one entry's page and hides the others.
  virtual void select(const std::shared_ptr<UIViewController>& viewController);

  // The task editor's screen for a pending creation.
  virtual std::shared_ptr<UIViewController> taskEntryViewController(
      const std::shared_ptr<TaskEntryViewModel>& editor);

  // Made on first use.
  const std::shared_ptr<TouchTransparentView>& overlayView();
  const std::shared_ptr<MenuActionButton>& menuButton();
  const std::shared_ptr<UIStackView>& containerView();
  const std::shared_ptr<UIView>& pagesView();
  const std::shared_ptr<HomeTabBar>& tabBar();
  const std::shared_ptr<UIView>& tabBarContainer();

  bool shouldAutomaticallyForwardAppearanceMethods() const override { return true; }
  UIViewController* childForStatusBarStyle() const override {
    return selectedViewController_.get();
  }

  void didInit() override;
  void bind() override;
  void viewDidLoad() override;

  void didSelect(UITabBar& tabBar, UITabBarItem& item) override;
  void willShow(UINavigationController& navigation, UIViewController& viewController,
                bool animated) override;
  void didShow(UINavigationController& navigation, UIViewController& viewController,
               bool animated) override;

  void hideTabBarContainer(UIViewController& viewController);
  void showTabBarContainer();

 private:
  std::shared_ptr<UIViewController> entry(std::shared_ptr<UIViewController> root,
                                          const std::string& titleKey, const std::string& image,
                                          int tag);
  void createNewStateChanged(const CreateNewState& state);

  std::shared_ptr<TouchTransparentView> overlayView_;
  std::shared_ptr<MenuActionButton> menuButton_;
  std::shared_ptr<UIStackView> containerView_;
  std::shared_ptr<UIView> pagesView_;
  std::shared_ptr<HomeTabBar> tabBar_;
  std::shared_ptr<UIView> tabBarContainer_;
  std::optional<std::vector<std::shared_ptr<UIViewController>>> viewControllers_;
  std::shared_ptr<UIViewController> selectedViewController_;
};
