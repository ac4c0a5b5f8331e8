#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIView.h"

// What one side of a pinned view is tied to: the other view's own edge or
// the edge of its safe area.
enum class Pinning { edge, safeArea };

// How the four sides of a view are pinned inside another.
struct ViewPinning {
  Pinning top = Pinning::edge;
  Pinning leading = Pinning::edge;
  Pinning trailing = Pinning::edge;
  Pinning bottom = Pinning::edge;

  static constexpr ViewPinning allEdges() { return {}; }
  static constexpr ViewPinning allSafe() {
    return {Pinning::safeArea, Pinning::safeArea, Pinning::safeArea, Pinning::safeArea};
  }
  // Top and bottom on the edges, the sides on the safe area.
  static constexpr ViewPinning horizontalEdges() {
    return {Pinning::edge, Pinning::safeArea, Pinning::safeArea, Pinning::edge};
  }
  // Top and bottom on the safe area, the sides on the edges.
  static constexpr ViewPinning verticalEdges() {
    return {Pinning::safeArea, Pinning::edge, Pinning::edge, Pinning::safeArea};
  }

  bool operator==(const ViewPinning&) const = default;
};

using Constraints = std::vector<std::shared_ptr<NSLayoutConstraint>>;

// Top, leading, trailing and bottom of `view` tied to `other` as the pinning
// says; inactive. Identifiers: "<View>-<Other>-Top" and so on.
Constraints fill(const UIView& view, const UIView& other, ViewPinning pinning = {});
// Centre X, then centre Y of `view` on those of `other`; inactive.
Constraints center(const UIView& view, const UIView& other);

// Activates what fill() makes; answers the view.
template <std::derived_from<UIView> V>
std::shared_ptr<V> constrainToEdges(std::shared_ptr<V> view, const UIView& other,
                                    ViewPinning pinning = ViewPinning::horizontalEdges()) {
  NSLayoutConstraint::activate(fill(*view, other, pinning));
  return view;
}

// Activates what center() makes; answers the view.
template <std::derived_from<UIView> V>
std::shared_ptr<V> constrainToCenter(std::shared_ptr<V> view, const UIView& other) {
  NSLayoutConstraint::activate(center(*view, other));
  return view;
}

// Adds each view, in order, as the last subview of `parent`, with its
// autoresizing mask no longer turned into constraints.
void addConstrainedSubviews(UIView& parent, const std::vector<std::shared_ptr<UIView>>& views);

template <std::derived_from<UIView> P, std::derived_from<UIView>... Vs>
std::shared_ptr<P> addConstrainedSubviews(std::shared_ptr<P> parent, std::shared_ptr<Vs>... views) {
  addConstrainedSubviews(*parent, std::vector<std::shared_ptr<UIView>>{views...});
  return parent;
}

// Adds `view` to `parent` ready for constraints; answers the view.
template <std::derived_from<UIView> V>
std::shared_ptr<V> asSubview(std::shared_ptr<V> view, UIView& parent) {
  addConstrainedSubviews(parent, {view});
  return view;
}

// Every view of class T below `view`, at any depth: the direct matches
// first, then the matches within each subview in turn.
template <std::derived_from<UIView> T>
std::vector<std::shared_ptr<T>> subviewsOf(const UIView& view) {
  std::vector<std::shared_ptr<T>> found;
  for (const auto& subview : view.subviews()) {
    if (auto match = std::dynamic_pointer_cast<T>(subview)) found.push_back(match);
  }
  for (const auto& subview : view.subviews()) {
    auto deeper = subviewsOf<T>(*subview);
    found.insert(found.end(), deeper.begin(), deeper.end());
  }
  return found;
}

// Whether a direct subview of `view` is of class T.
template <std::derived_from<UIView> T>
bool hasSubview(const UIView& view) {
  for (const auto& subview : view.subviews()) {
    if (dynamic_cast<const T*>(subview.get())) return true;
  }
  return false;
}

// Puts the title `imageTitlePadding` after the image, growing the button
// by as much.
void setInsets(UIButton& button, UIEdgeInsets contentPadding, CGFloat imageTitlePadding);
