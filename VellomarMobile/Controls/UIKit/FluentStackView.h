/*
 * Adds chain steps for a stack view's layout settings and its arranged views. The layout settings
 * can come in any order, but views are appended, so the order of those calls is the order on
 * screen.
 */
#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"

// The chain steps of a stack view (see Fluent.h).
template <class T, class Self>
class FluentStackViewSteps : public FluentViewSteps<T, Self> {
 public:
  Self& withAxis(NSLayoutConstraint::Axis axis) {
    this->target().setAxis(axis);
    return this->self();
  }
  Self& withAlignment(UIStackView::Alignment alignment) {
    this->target().setAlignment(alignment);
    return this->self();
  }
  Self& withDistribution(UIStackView::Distribution distribution) {
    this->target().setDistribution(distribution);
    return this->self();
  }
  Self& withSpacing(CGFloat spacing) {
    this->target().setSpacing(spacing);
    return this->self();
  }
  // When true, arranged views are laid out inside the stack's layout margins instead of against
  // its edges; floatingActionView uses this to inset its icon.
  Self& withLayoutMarginsRelativeArrangement(bool relative) {
    this->target().setLayoutMarginsRelativeArrangement(relative);
    return this->self();
  }
  Self& withArrangedSubview(const std::shared_ptr<UIView>& view) {
    this->target().addArrangedSubview(view);
    return this->self();
  }
  // Appends to what is already arranged and does not replace it. An empty list changes nothing.
  Self& withArrangedSubviews(const std::vector<std::shared_ptr<UIView>>& views) {
    for (const auto& view : views) this->target().addArrangedSubview(view);
    return this->self();
  }
};

template <std::derived_from<UIStackView> T>
FluentChain<T, FluentStackViewSteps> fluent(std::shared_ptr<T> object) {
  return FluentChain<T, FluentStackViewSteps>(std::move(object));
}
