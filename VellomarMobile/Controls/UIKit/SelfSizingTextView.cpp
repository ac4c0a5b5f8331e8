/*
 * Lays a one-line label behind the text and fades it in while the text is empty and out otherwise.
 * Changes travel through the delegate: textViewDidChange first refreshes the label's alpha, then
 * passes the text to the owner's closure. Scrolling is off, so the view's intrinsic height follows
 * its text.
 */
#include "VellomarMobile/Controls/UIKit/SelfSizingTextView.h"

#include <iostream>

#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentTextInput.h"
#include "VellomarMobile/Foundation/StringHelpers.h"

SelfSizingTextView::SelfSizingTextView(const CGRect& frame)
    : UITextView(frame),
      placeholderLabel_(fluent(std::make_shared<UILabel>())
                            .withText(std::string(String::preLayout))
                            .withMaxLines(1)
                            .withLineBreak(NSLineBreakMode::byTruncatingTail)) {
  setScrollEnabled(false);
  // With the insets and fragment padding at zero, typed text starts at the same corner the label
  // is pinned to; anything left over would set the two apart.
  setTextContainerInset({});
  setContentInset({});
  textContainer().setLineFragmentPadding(0);
  addConstrainedSubviews(*this, {placeholderLabel_});
  sendSubviewToBack(*placeholderLabel_);
  // Trailing and bottom are only limits: a short placeholder keeps its own width, a long one is
  // truncated at the edge.
  NSLayoutConstraint::activate({
      placeholderLabel_->topAnchor().constraintEqualTo(topAnchor()),
      placeholderLabel_->leadingAnchor().constraintEqualTo(leadingAnchor()),
      placeholderLabel_->trailingAnchor().constraintLessThanOrEqualTo(trailingAnchor()),
      placeholderLabel_->bottomAnchor().constraintLessThanOrEqualTo(bottomAnchor()),
  });
}

std::optional<std::string> SelfSizingTextView::placeholder() const {
  return placeholderLabel_->text();
}

void SelfSizingTextView::setPlaceholder(std::optional<std::string> placeholder) {
  placeholderLabel_->setText(std::move(placeholder));
}

void SelfSizingTextView::updateText(std::optional<std::string> text) {
  setText(std::move(text));
  // UITextView does not call its delegate for text set in code, so the call is made here. The
  // delegate is held weakly and skipped once it is gone.
  if (auto delegate = this->delegate().lock()) delegate->textViewDidChange(*this);
}

void SelfSizingTextView::setPlaceholderVisibleIfNeeded() {
  placeholderLabel_->setAlpha(text().empty() ? 1 : 0);
}

void SelfSizingTextViewDelegate::textViewDidChange(UITextView& textView) {
  auto* view = dynamic_cast<SelfSizingTextView*>(&textView);
  // Other text views are turned away before the closure is called.
  if (!view) {
    std::cout << "Text view is not the right type!" << std::endl;
    return;
  }
  view->setPlaceholderVisibleIfNeeded();
  if (updateBinding) updateBinding(view->text());
}
