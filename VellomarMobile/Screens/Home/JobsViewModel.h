#pragma once

#include <memory>
#include <vector>

#include "Platform/UI/UIColor.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewModel.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Controls/UIKit/EmptyViews.h"

// A home tab whose feature is not available yet: a paged screen without
// pages. A completed swipe back to the tab tells the home screen
// (`didSwipeBackToHome`); other dismissals change nothing.
class ComingSoonTabViewModel : public DetailPagesViewModel {
 public:
  using DetailPagesViewModel::DetailPagesViewModel;

  void childViewModelDidDismiss(DismissMode mode) override;
};

// The Jobs tab.
class JobsViewModel : public ComingSoonTabViewModel {
 public:
  using ComingSoonTabViewModel::ComingSoonTabViewModel;
};

// The Folders tab.
class FoldersViewModel : public ComingSoonTabViewModel {
 public:
  using ComingSoonTabViewModel::ComingSoonTabViewModel;
};

// The screen of a coming-soon tab: the tab's title in the navigation bar
// and the coming-soon placeholder, 400 points high, 40 points below the
// safe area's top, on the list background. The tab bar stays while it
// shows.
class ComingSoonTabViewController : public BindableViewController<ComingSoonTabViewModel> {
  UI_TYPE_NAME(ComingSoonTabViewController)

 public:
  ComingSoonTabViewController(std::shared_ptr<ComingSoonTabViewModel> viewModel,
                              std::string titleKey);

  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }
  UIColor viewBackgroundColor() const override;
  bool tabBarHides() const override { return false; }

  void viewDidLoad() override;

  const std::shared_ptr<EmptyComingSoonView>& placeholder() const { return placeholder_; }

 private:
  std::string titleKey_;
  std::shared_ptr<EmptyComingSoonView> placeholder_;
};

// The Jobs tab's screen ("jobsview-title").
class JobsViewController : public ComingSoonTabViewController {
  UI_TYPE_NAME(JobsViewController)

 public:
  explicit JobsViewController(std::shared_ptr<JobsViewModel> viewModel);
};

// The Folders tab's screen ("foldersview-title").
class FoldersViewController : public ComingSoonTabViewController {
  UI_TYPE_NAME(FoldersViewController)

 public:
  explicit FoldersViewController(std::shared_ptr<FoldersViewModel> viewModel);
};
