/*
 * Makes constraints between two views and prepares views and buttons for them. The constraints
 * come back named but inactive, so a caller can collect or adjust them before activating. Both
 * views must share an ancestor by then, which is why addConstrainedSubviews comes first.
 */
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

#include <string>

namespace {

// Built from type names only, so two pairs of views of the same types share an identifier; it
// helps in reading layout logs but does not single out a constraint.
std::string identifier(const UIView& view, const UIView& other, std::string_view anchor) {
  std::string id(view.typeName());
  id += '-';
  id += other.typeName();
  id += '-';
  id += anchor;
  return id;
}

std::shared_ptr<NSLayoutConstraint> named(std::shared_ptr<NSLayoutConstraint> constraint,
                                          const UIView& view, const UIView& other,
                                          std::string_view anchor) {
  constraint->setIdentifier(identifier(view, other, anchor));
  return constraint;
}

}  // namespace

Constraints fill(const UIView& view, const UIView& other, ViewPinning pinning) {
  // Each side picks its anchor independently, so one view can reach under the bars at the top and
  // still keep clear of the safe area at its sides.
  const auto& safe = *other.safeAreaLayoutGuide();
  auto top = pinning.top == Pinning::edge ? other.topAnchor() : safe.topAnchor();
  auto leading = pinning.leading == Pinning::edge ? other.leadingAnchor() : safe.leadingAnchor();
  auto trailing =
      pinning.trailing == Pinning::edge ? other.trailingAnchor() : safe.trailingAnchor();
  auto bottom = pinning.bottom == Pinning::edge ? other.bottomAnchor() : safe.bottomAnchor();
  return {
      named(view.topAnchor().constraintEqualTo(top), view, other, "Top"),
      named(view.leadingAnchor().constraintEqualTo(leading), view, other, "Leading"),
      named(view.trailingAnchor().constraintEqualTo(trailing), view, other, "Trailing"),
      named(view.bottomAnchor().constraintEqualTo(bottom), view, other, "Bottom"),
  };
}

Constraints center(const UIView& view, const UIView& other) {
  return {
      named(view.centerXAnchor().constraintEqualTo(other.centerXAnchor()), view, other, "CenterX"),
      named(view.centerYAnchor().constraintEqualTo(other.centerYAnchor()), view, other, "CenterY"),
  };
}

void addConstrainedSubviews(UIView& parent, const std::vector<std::shared_ptr<UIView>>& views) {
  for (const auto& view : views) {
    // Left on, the mask would produce constraints of its own that conflict with those the caller
    // adds.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent.addSubview(view);
  }
}

void setInsets(UIButton& button, UIEdgeInsets contentPadding, CGFloat imageTitlePadding) {
  // With a right padding of 12 and an image gap of 8, the right inset becomes 20 and the title
  // moves 8 to the right. Its right inset of -8 keeps it from being squeezed, and a margin of 12
  // remains after it.
  contentPadding.right += imageTitlePadding;
  button.setContentEdgeInsets(contentPadding);
  button.setTitleEdgeInsets({0, imageTitlePadding, 0, -imageTitlePadding});
}
