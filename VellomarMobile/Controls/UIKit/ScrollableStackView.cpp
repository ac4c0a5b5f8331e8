/*
 * Builds a sideways-scrolling row from a scroll view around a horizontal stack. Both are made on
 * first use, so views can be added before the row has a superview. Joining a superview nests them
 * and asks for a constraint pass, which then pins them once. Beside the row stand a view that
 * passes touches through, a one-colour image and a test for text too long for its label.
 */
#include "VellomarMobile/Controls/UIKit/ScrollableStackView.h"

#include "Platform/UI/CGContext.h"
#include "Platform/UI/UIGraphicsImageRenderer.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentScrollView.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"

void ScrollableStackView::add(const std::shared_ptr<UIView>& view) {
  stackView()->addArrangedSubview(view);
}

void ScrollableStackView::insert(const std::shared_ptr<UIView>& view, std::size_t index) {
  stackView()->insertArrangedSubview(view, index);
}

void ScrollableStackView::remove(const std::shared_ptr<UIView>& view) {
  // Leaving the arranged views does not take a view off the screen, so it would still be drawn at
  // its last place. `add` does not show it again: a view put back into the row stays hidden until
  // its owner shows it.
  view->setHidden(true);
  stackView()->removeArrangedSubview(*view);
}

// Runs on every change of superview. Adding a child that is already there makes no second copy, so
// repeating these calls is harmless.
void ScrollableStackView::didMoveToSuperview() {
  UIView::didMoveToSuperview();
  addSubview(scrollView());
  scrollView()->addSubview(stackView());
  setNeedsUpdateConstraints();
}

void ScrollableStackView::updateConstraints() {
  UIView::updateConstraints();
  // The system may ask for constraints many times; without the flag each pass would activate
  // another full set.
  if (didSetupConstraints_) return;
  const auto& scroll = scrollView();
  const auto& stack = stackView();
  // Pinning the stack to all four scroll edges makes its size the scrollable content. Equal
  // heights rule out vertical scrolling, while the width is left to the views: three of 100 points
  // with two 16-point gaps make 332, or 364 with the side insets, so a row 320 wide scrolls by 44.
  NSLayoutConstraint::activate({
      scroll->topAnchor().constraintEqualTo(topAnchor()),
      scroll->leadingAnchor().constraintEqualTo(leadingAnchor()),
      scroll->trailingAnchor().constraintEqualTo(trailingAnchor()),
      scroll->bottomAnchor().constraintEqualTo(bottomAnchor()),
      stack->topAnchor().constraintEqualTo(scroll->topAnchor()),
      stack->leadingAnchor().constraintEqualTo(scroll->leadingAnchor()),
      stack->trailingAnchor().constraintEqualTo(scroll->trailingAnchor()),
      stack->bottomAnchor().constraintEqualTo(scroll->bottomAnchor()),
      stack->heightAnchor().constraintEqualTo(scroll->heightAnchor()),
  });
  didSetupConstraints_ = true;
}

const std::shared_ptr<UIScrollView>& ScrollableStackView::scrollView() {
  if (!scrollView_) {
    auto scroll = std::make_shared<UIScrollView>();
    scroll->setBackgroundColor(UIColor::clear());
    scrollView_ = fluent(scroll)
                      .prepareforConstraints()
                      .withDirectionalLayoutMargins({0, 0, 0, 0})
                      .withContentInset({0, Sizes::spacingM, 0, Sizes::spacingM})
                      .withScrollBars(false, false);
  }
  return scrollView_;
}

const std::shared_ptr<UIStackView>& ScrollableStackView::stackView() {
  if (!stackView_) {
    stackView_ = fluent(std::make_shared<UIStackView>())
                     .prepareforConstraints()
                     .withAxis(UIStackView::Axis::horizontal)
                     .withAlignment(UIStackView::Alignment::center)
                     .withDistribution(UIStackView::Distribution::fill)
                     .withSpacing(Sizes::spacingM);
  }
  return stackView_;
}

// A hit on this view itself means that no subview claimed the point. Returning null lets the
// search go on among the views behind.
UIView* TouchTransparentView::hitTest(CGPoint point, const UIEvent* event) {
  auto* hit = UIView::hitTest(point, event);
  return hit == this ? nullptr : hit;
}

std::shared_ptr<UIImage> imageFromColor(const UIColor& color) {
  // Scale 1 makes the image exactly one pixel; at the default screen scale of, say, 3 it would be
  // 3 by 3 pixels.
  return UIGraphicsImageRenderer({1, 1}, {.scale = 1}).image([&](const auto& context) {
    context.cgContext().setFillColor(color);
    context.fill({0, 0, 1, 1});
  });
}

bool isTruncated(const UILabel& label, CGFloat maxLines) {
  const auto& text = label.attributedText();
  if (!text) return false;
  // With a width of 100 and 3 lines, text 320 wide counts as truncated and text 290 wide does not.
  // Only total widths are compared, not real line breaks. Ask after layout: while the label's
  // width is still 0, any text with a width counts as truncated.
  return text->size().width > label.bounds().size.width * maxLines;
}
