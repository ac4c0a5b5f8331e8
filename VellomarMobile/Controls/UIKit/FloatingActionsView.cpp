/*
 * Sets up a dimmed overlay whose background is a separate subview, so its alpha does not fade the
 * rows. Taps only ask the view model to hide the menu.
 */
#include "VellomarMobile/Controls/UIKit/FloatingActionsView.h"

#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UITapGestureRecognizer.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"

FloatingActionsView::FloatingActionsView(std::shared_ptr<FloatingActionsViewModel> viewModel)
    : BindableView(std::move(viewModel)),
      bgFloatingView_(fluent(std::make_shared<UIView>())
                          .withBackgroundColor(UIColor::black())
                          .withAlpha(Sizes::menuDimmedAlpha)) {
  setBackgroundColor(UIColor::clear());
  // At alpha 0 UIKit also skips the view in hit-testing, so touches reach what lies beneath.
  setAlpha(0);
  addConstrainedSubviews(*this, {bgFloatingView_});
  NSLayoutConstraint::activate(fill(*bgFloatingView_, *this, ViewPinning::allEdges()));
  auto tap = std::make_shared<UITapGestureRecognizer>();
  // Touches still reach the controls on the overlay when the recogniser fires.
  tap->setCancelsTouchesInView(false);
  // The recogniser belongs to this view, so it never outlives it.
  tap->addAction([this](UIGestureRecognizer&) { bgFloatingViewTapped(); });
  addGestureRecognizer(tap);
}

CGSize FloatingActionsView::intrinsicContentSize() const {
  // Fills the main screen where no constraints set a size.
  return UIScreen::main().bounds().size;
}

void FloatingActionsView::bgFloatingViewTapped() {
  if (viewModel) viewModel->hideFloatingActionView();
}
