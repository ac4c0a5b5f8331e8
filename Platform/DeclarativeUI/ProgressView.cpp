/*
 * Makes a spinner that is already turning and hugs its content in both axes, so representable
 * sizing keeps its intrinsic size; later evaluations change nothing.
 */
#include "Platform/DeclarativeUI/ProgressView.h"

#include "Platform/UI/UIActivityIndicatorView.h"

std::shared_ptr<UIView> ProgressView::makeUIView(Context&) const {
  auto spinner = std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::medium);
  for (auto axis : {NSLayoutConstraint::Axis::horizontal, NSLayoutConstraint::Axis::vertical}) {
    spinner->setContentHuggingPriority(UILayoutPriority::defaultHigh(), axis);
  }
  spinner->startAnimating();
  return spinner;
}

void ProgressView::updateUIView(UIView&, Context&) const {}
