/*
 * Adds a coming-soon panel to the folder screen when its view loads, and makes the screen for its
 * opener.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailFolder/DetailFolderViewController.h"

#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/EmptyViews.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

void DetailFolderViewController::viewDidLoad() {
  // The base class sets up its part of the screen first; the panel is then added to the same root
  // view.
  DetailSecondaryViewController::viewDidLoad();
  const auto& root = view();
  emptyView_ = std::make_shared<EmptyComingSoonView>();
  // The panel has to be under the root before the constraints are activated, as Auto Layout needs
  // a common ancestor for both.
  addConstrainedSubviews(*root, {emptyView_});
  NSLayoutConstraint::activate({
      emptyView_->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor(),
                                                Sizes::carouselBarHeight),
      emptyView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      emptyView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      emptyView_->heightAnchor().constraintEqualToConstant(Sizes::emptyViewHeight),
  });
}

std::shared_ptr<UIViewController> ScreenOpener<DetailFolderViewController>::open(
    const std::shared_ptr<DetailFolderViewModel>& viewModel) {
  return makeViewController<DetailFolderViewController>(viewModel);
}
