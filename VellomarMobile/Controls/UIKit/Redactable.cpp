/*
 * Gives a view its placeholder look and takes it away again, keeping what the undo needs in the
 * overlay itself. Covering picks an opacity and a colour, notes the view's present opacity on a
 * new overlay and lays that on the view. Clearing finds the overlay among the subviews and reads
 * the note back. A Redactable holds nothing but the view, so one made later over the same view can
 * clear what an earlier one covered.
 */
#include "VellomarMobile/Controls/UIKit/Redactable.h"

#include <vector>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/UIColorValues.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

namespace {

constexpr CGFloat kDefaultRedactedAlpha = 0.5;

// A lighter, less saturated colour of the same hue.
UIColor lightened(const UIColor& color) {
  // Saturation 0.5 becomes 0.2 and brightness 0.6 becomes 0.84; hue and opacity pass through
  // unchanged.
  auto [h, s, b, a] = hueValues(color);
  return UIColor::fromHSBA(h, s * 0.4, b * 1.4, a);
}

// The overlays laid directly over the view.
std::vector<std::shared_ptr<RedactingView>> overlaysOf(UIView& view) {
  std::vector<std::shared_ptr<RedactingView>> own;
  for (const auto& overlay : subviewsOf<RedactingView>(view)) {
    // An overlay that lies on some other view belongs to that view's own covering. Without this
    // test, clearing a stack view could also clear a label inside it that was covered separately.
    if (overlay->superview() == &view) own.push_back(overlay);
  }
  return own;
}

void cover(UIView& view, CGFloat alpha, const UIColor& color) {
  const auto present = overlaysOf(view);
  if (!present.empty()) {
    // Covered again: the opacity from before the first covering stays kept.
    view.setAlpha(alpha);
    // uncover compares against this value, so it has to follow the newest covering. The overlay
    // already there is kept with its first colour; `color` is not used on this path.
    present.front()->coveringAlpha = view.alpha();
    return;
  }
  std::shared_ptr<RedactingView> overlay = fluent(std::make_shared<RedactingView>())
                                               .withBackgroundColor(color)
                                               .withCornerRadius(view.layer().cornerRadius());
  // Must be read before setAlpha below, or the lowered opacity would be kept as the original. A
  // view at 0.8 covered with 0.5 stores 0.8 here and goes back to 0.8; if a binding sets it to 0
  // meanwhile, 0 no longer equals 0.5 and stays.
  overlay->alphaBeforeCovering = view.alpha();
  view.setAlpha(alpha);
  // As the view keeps it, to tell a later change from the covering's.
  overlay->coveringAlpha = view.alpha();
  // The overlay has to be inside the view before constraints between the two are activated, since
  // they need a common ancestor.
  addConstrainedSubviews(view, {overlay});
  NSLayoutConstraint::activate(fill(*overlay, view, ViewPinning::horizontalEdges()));
}

void uncover(UIView& view) {
  const auto present = overlaysOf(view);
  if (present.empty()) return;
  // `present` shares ownership of the overlays, so this reference stays valid while they are taken
  // out of the view below.
  const auto& first = *present.front();
  if (view.alpha() == first.coveringAlpha) view.setAlpha(first.alphaBeforeCovering);
  for (const auto& overlay : present) overlay->removeFromSuperview();
}

// Works only for a view that a shared_ptr already owns; shared_from_this throws for any other.
std::shared_ptr<UIView> shared(UIView& view) {
  return std::static_pointer_cast<UIView>(view.shared_from_this());
}

}  // namespace

UIColor Redactable::redactedColor() const {
  // Asked first, so a label or image view that is also a RedactableView answers with its own
  // colour. Buttons and stack views match none of the tests and get their plain tint colour.
  if (auto* custom = dynamic_cast<const RedactableView*>(view_.get()))
    return custom->redactedColor();
  if (auto* label = dynamic_cast<const UILabel*>(view_.get())) {
    const auto& text = label->textColor();
    return lightened(text == Colors::textInverse() ? Colors::textPrimary() : text);
  }
  if (dynamic_cast<const UIImageView*>(view_.get())) return lightened(view_->tintColor());
  return view_->tintColor();
}

CGFloat Redactable::redactedAlpha() const {
  if (auto* custom = dynamic_cast<const RedactableView*>(view_.get()))
    return custom->redactedAlpha();
  return kDefaultRedactedAlpha;
}

// The colours passed for a button's title and image are used as they are, without the lightening
// that redactedColor gives labels and image views. The opacity is left to each part.
const Redactable& Redactable::redacted(bool isRedacted) const {
  if (auto* button = dynamic_cast<UIButton*>(view_.get())) {
    Redactable(std::static_pointer_cast<UILabel>(shared(*button->titleLabel())))
        .redacted(isRedacted, std::nullopt, button->titleColor(UIControl::State::normal()));
    auto* image = button->imageView();
    Redactable(std::static_pointer_cast<UIImageView>(shared(*image)))
        .redacted(isRedacted, std::nullopt, image->tintColor());
    return *this;
  }
  return redacted(isRedacted, std::nullopt, std::nullopt);
}

// Covers `view_` itself, whatever its kind; the split into title and image happens only in the
// one-argument form. When clearing, `alpha` and `color` play no part.
const Redactable& Redactable::redacted(bool isRedacted, std::optional<CGFloat> alpha,
                                       std::optional<UIColor> color) const {
  if (isRedacted) {
    cover(*view_, alpha.value_or(redactedAlpha()), color.value_or(redactedColor()));
  } else {
    uncover(*view_);
  }
  return *this;
}

void redactAll(const std::vector<Redactable>& parts, bool isRedacted) {
  for (const auto& part : parts) part.redacted(isRedacted);
}
