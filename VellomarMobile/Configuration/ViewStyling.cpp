/*
 * Implements the view modifiers and the free functions that apply them. Each function wraps its
 * arguments in a modifier and passes that to `view.modifier`, and the modifier's `body` then
 * builds the changed view from the content. The card and the header share one helper and differ
 * only in the shape they pass to it. The conditional modifiers either change how the content is
 * drawn or, in `RemoveWhenModifier`, collapse its frame.
 */
#include "VellomarMobile/Configuration/ViewStyling.h"

#include <iostream>

#include "VellomarMobile/Configuration/Sizes.h"

namespace {

constexpr CGFloat minimumBackgroundHeight = 44;
constexpr CGFloat shadowRadius = 4;
constexpr CGFloat shadowDrop = 2;

// The minimum height is applied before the background so that the shape fills the enlarged frame:
// content 30 points high gets a shape of 44. The shadow falls straight down, with no sideways
// shift.
AnyView onShadowedShape(const AnyView& content, const ShapeView& shape) {
  return content.frame({.minHeight = minimumBackgroundHeight})
      .background(shape.shadow(DeclarativeColors::cardShadow(), shadowRadius, 0, shadowDrop));
}

}  // namespace

AnyView ViewPrintModifier::body(const AnyView& content) const {
  std::cout << message << '\n';
  return ZStack({content});
}

AnyView SizeOverlayModifier::body(const AnyView& content) const {
  // `offset` is copied into the closure, which therefore does not refer back to this modifier.
  return content.overlay(GeometryReader([offset = offset](const GeometryProxy& proxy) {
    const CGSize size = proxy.size();
    const EdgeInsets insets = proxy.safeAreaInsets();
    const Text sizeText(LocalizedStringKey("Size: %lfx%lf, safeInsets: {%lf, %lf}",
                                           {size.width, size.height, insets.top, insets.bottom}));
    // The spacer takes the height left under the text and so holds it at the top.
    return ZStack({Color::clear(), VStack({sizeText.padding(EdgeSet::top(), offset), Spacer()})});
  }));
}

AnyView RedactedWhenModifier::body(const AnyView& content) const {
  return ZStack({content.redacted(when ? RedactionReasons::placeholder() : RedactionReasons{})});
}

AnyView HiddenWhenModifier::body(const AnyView& content) const {
  // Only the opacity changes, so neighbouring views do not move when `when` flips; use
  // `removeWhen` to close the gap.
  return ZStack({content.opacity(when ? 0 : 1)});
}

AnyView RemoveWhenModifier::body(const AnyView& content) const {
  // The zero frame gives up the space, and `hidden` is needed as well because content can draw
  // outside its frame.
  return when ? content.frame(0, 0).hidden() : content;
}

AnyView VisibleWhenModifier::body(const AnyView& content) const {
  // The opposite condition to `HiddenWhenModifier`: true shows the view here and hides it there.
  return ZStack({content.opacity(when ? 1 : 0)});
}

AnyView CardViewModifier::body(const AnyView& content) const {
  return onShadowedShape(
      content, RoundedRectangle(Sizes::radiusM, RoundedCornerStyle::circular).fill(color));
}

AnyView HeaderViewModifier::body(const AnyView& content) const {
  return onShadowedShape(content, Rectangle().fill(color));
}

AnyView printMessage(const AnyView& view, std::string message) {
  return view.modifier(ViewPrintModifier(std::move(message)));
}

AnyView sizeOverlay(const AnyView& view, CGFloat offset) {
  return view.modifier(SizeOverlayModifier(offset));
}

AnyView redactedWhen(const AnyView& view, bool when) {
  return view.modifier(RedactedWhenModifier(when));
}

AnyView hiddenWhen(const AnyView& view, bool when) {
  return view.modifier(HiddenWhenModifier(when));
}

AnyView removeWhen(const AnyView& view, bool when) {
  return view.modifier(RemoveWhenModifier(when));
}

AnyView visibleWhen(const AnyView& view, bool when) {
  return view.modifier(VisibleWhenModifier(when));
}

AnyView cardView(const AnyView& view, Color color) {
  return view.modifier(CardViewModifier(std::move(color)));
}

AnyView headerView(const AnyView& view, Color color) {
  return view.modifier(HeaderViewModifier(std::move(color)));
}
