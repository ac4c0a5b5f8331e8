#pragma once

#include <concepts>
#include <memory>
#include <optional>

#include "Platform/UI/UIView.h"

class UIButton;
class UIImageView;
class UILabel;
class UIStackView;

// The overlay that covers a view while its data loads; found again by its
// class. It keeps the opacity the covered view had, to give it back.
class RedactingView : public UIView {
  UI_TYPE_NAME(RedactingView)

 public:
  using UIView::UIView;

  // The covered view's opacity before it was covered, and the one covering
  // gave it.
  CGFloat alphaBeforeCovering = 1;
  CGFloat coveringAlpha = 1;
};

// A custom view that can be covered as a whole: its placeholder colour and
// opacity, overridable by subclasses.
class RedactableView {
 public:
  virtual ~RedactableView() = default;
  virtual UIColor redactedColor() const { return UIColor::clear(); }
  virtual CGFloat redactedAlpha() const { return 1; }
};

template <class V>
concept RedactableKind = std::derived_from<V, UILabel> || std::derived_from<V, UIImageView> ||
    std::derived_from<V, UIButton> || std::derived_from<V, UIStackView> ||
    (std::derived_from<V, UIView>&& std::derived_from<V, RedactableView>);

// One part of a view that shows the placeholder look while data loads:
// labels, image views, buttons, stack views and the bindable views.
//
// Covering lowers the view's opacity and lays one RedactingView in the
// placeholder colour, with the view's corner radius, over its content;
// clearing removes every overlay and gives the view back the opacity it had
// before it was covered, unless its opacity was changed while it was covered
// (then the later choice stays). Clearing a view that is not covered leaves
// its opacity alone: views whose opacity says whether they show (one of two
// avatars in the same place) keep what their binding chose. A button covers
// its title and its image instead of itself.
class Redactable {
 public:
  template <RedactableKind V>
  Redactable(std::shared_ptr<V> view)  // NOLINT(google-explicit-constructor)
      : view_(std::move(view)) {}

  UIView& view() const { return *view_; }

  UIColor redactedColor() const;
  CGFloat redactedAlpha() const;

  const Redactable& redacted(bool isRedacted) const;
  // The same with an opacity and a colour in place of the view's own.
  const Redactable& redacted(bool isRedacted, std::optional<CGFloat> alpha,
                             std::optional<UIColor> color) const;

 private:
  std::shared_ptr<UIView> view_;
};

// Switches every part, in order.
void redactAll(const std::vector<Redactable>& parts, bool isRedacted);
