#pragma once

#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"

// The app's view modifiers: the rounded card and the square header band,
// the conditional-visibility rules and two aids for development. Each has a
// free function that applies it to a view:
//
//   cardView(VStack({...}))
//   removeWhen(separator, isLastRow)

// Writes its message (and a line feed) to standard output each time the
// modified view is evaluated.
struct ViewPrintModifier : ViewModifier {
  explicit ViewPrintModifier(std::string message) : message(std::move(message)) {}
  AnyView body(const AnyView& content) const override;

  std::string message;
};

// Shows the view's size and its top and bottom safe-area insets at its top
// centre, `offset` points below the top edge.
struct SizeOverlayModifier : ViewModifier {
  explicit SizeOverlayModifier(CGFloat offset = 0) : offset(offset) {}
  AnyView body(const AnyView& content) const override;

  CGFloat offset = 0;
};

// Draws the view as placeholder shapes while `when` holds.
struct RedactedWhenModifier : ViewModifier {
  explicit RedactedWhenModifier(bool when) : when(when) {}
  AnyView body(const AnyView& content) const override;

  bool when;
};

// Makes the view invisible while `when` holds; it keeps its place.
struct HiddenWhenModifier : ViewModifier {
  explicit HiddenWhenModifier(bool when) : when(when) {}
  AnyView body(const AnyView& content) const override;

  bool when;
};

// Takes the view out of the layout (zero size, hidden) while `when` holds.
struct RemoveWhenModifier : ViewModifier {
  explicit RemoveWhenModifier(bool when) : when(when) {}
  AnyView body(const AnyView& content) const override;

  bool when;
};

// Shows the view only while `when` holds; it keeps its place otherwise.
struct VisibleWhenModifier : ViewModifier {
  explicit VisibleWhenModifier(bool when) : when(when) {}
  AnyView body(const AnyView& content) const override;

  bool when;
};

// At least 44 points high, on a rounded rectangle of `color` with the card
// shadow.
struct CardViewModifier : ViewModifier {
  explicit CardViewModifier(Color color) : color(std::move(color)) {}
  AnyView body(const AnyView& content) const override;

  const Color color;
};

// At least 44 points high, on a square-cornered band of `color` with the
// card shadow.
struct HeaderViewModifier : ViewModifier {
  explicit HeaderViewModifier(Color color) : color(std::move(color)) {}
  AnyView body(const AnyView& content) const override;

  const Color color;
};

AnyView printMessage(const AnyView& view, std::string message);
AnyView sizeOverlay(const AnyView& view, CGFloat offset = 0);
AnyView redactedWhen(const AnyView& view, bool when);
AnyView hiddenWhen(const AnyView& view, bool when);
AnyView removeWhen(const AnyView& view, bool when);
AnyView visibleWhen(const AnyView& view, bool when);
AnyView cardView(const AnyView& view, Color color = DeclarativeColors::backgroundPrimary());
AnyView headerView(const AnyView& view, Color color = DeclarativeColors::backgroundPrimary());
