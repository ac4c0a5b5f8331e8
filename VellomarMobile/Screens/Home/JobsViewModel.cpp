/*
 * Shows the same placeholder screen for the Jobs and Folders tabs, whose controllers differ in the
 * title key they pass to the shared base. When a child screen is closed by a swipe back, the view
 * model posts a notification, so it needs no reference to the home screen.
 */
#include "VellomarMobile/Screens/Home/JobsViewModel.h"

#include <utility>

#include "VellomarMobile/Application/AppNotifications.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"

void ComingSoonTabViewModel::childViewModelDidDismiss(DismissMode mode) {
  if (mode == DismissMode::swipedBack) {
    NotificationCenter::defaultCenter()->post(AppNotifications::didSwipeBackToHome());
  }
}

ComingSoonTabViewController::ComingSoonTabViewController(
    std::shared_ptr<ComingSoonTabViewModel> viewModel, std::string titleKey)
    : BindableViewController(std::move(viewModel)), titleKey_(std::move(titleKey)) {}

UIColor ComingSoonTabViewController::viewBackgroundColor() const {
  return Colors::backgroundLists();
}

void ComingSoonTabViewController::viewDidLoad() {
  BindableViewController::viewDidLoad();
  // The stored key is looked up when the view loads, not in the constructor.
  setTitle(Translatable::localized(titleKey_));
  placeholder_ = std::make_shared<EmptyComingSoonView>();
  auto root = view();
  // The placeholder joins the view tree first, since activating constraints between views without
  // a common ancestor raises an exception.
  addConstrainedSubviews(*root, {placeholder_});
  // Top, sides and a fixed height settle the frame, so no bottom constraint is needed.
  NSLayoutConstraint::activate({
      placeholder_->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor(),
                                                  Sizes::carouselBarHeight),
      placeholder_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      placeholder_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      placeholder_->heightAnchor().constraintEqualToConstant(Sizes::emptyViewHeight),
  });
}

JobsViewController::JobsViewController(std::shared_ptr<JobsViewModel> viewModel)
    : ComingSoonTabViewController(std::move(viewModel), "jobsview-title") {}

FoldersViewController::FoldersViewController(std::shared_ptr<FoldersViewModel> viewModel)
    : ComingSoonTabViewController(std::move(viewModel), "foldersview-title") {}
