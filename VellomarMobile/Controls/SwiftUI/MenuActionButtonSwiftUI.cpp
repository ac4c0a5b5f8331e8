/*
 * Draws a floating button and overlays it on other content. The free function applies the
 * modifier, the modifier places the button, and the button takes its pressed look from the style;
 * the action is handed down that path unchanged.
 */
#include "VellomarMobile/Controls/SwiftUI/MenuActionButtonSwiftUI.h"

#include <memory>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/CornerShapes.h"

namespace {

constexpr CGFloat menuShadowRadius = 12;
// A positive vertical offset moves the shadow down.
constexpr CGFloat menuShadowDrop = 8;

}  // namespace

AnyView MenuActionButtonStyle::makeBody(const Configuration& configuration) const {
  const Color& fill = configuration.isPressed ? DeclarativeColors::actionButtonPressedBackground()
                                              : DeclarativeColors::actionButtonBackground();
  // The unlimited radius rounds the ends completely, which on a label with equal sides gives a
  // circle.
  return configuration.label.background(roundedCorners(fill, infinity, UIRectCorner::allCorners()));
}

AnyView MenuActionButtonSwiftUI::body() const {
  // Padding comes before the frame, so it is taken out of the 56 points: 56 - 2 * 16 leaves a
  // 24-point icon.
  const AnyView icon = Image("icon_floaty_plus")
                           .resizable()
                           .padding(Sizes::spacingM)
                           .frame(Sizes::fabWidth, Sizes::fabHeight);
  return Button(action, icon)
      .buttonStyle(std::make_shared<MenuActionButtonStyle>())
      .shadow(DeclarativeColors::floatyShadow(), menuShadowRadius, 0, menuShadowDrop);
}

AnyView MenuActionButtonModifier::body(const AnyView& content) const {
  // The button is listed last and so lies above the content. Ignoring the safe area is applied
  // outside the stack, so the bottom padding counts from the screen edge; the regions include the
  // keyboard, which therefore does not lift the button.
  return ZStack({.alignment = Alignment::bottomTrailing()},
                {content, AnyView(MenuActionButtonSwiftUI(action))
                              .padding(EdgeSet::trailing(), Sizes::spacingM)
                              .padding(EdgeSet::bottom(), Sizes::fabBottomPadding)})
      .ignoresSafeArea(SafeAreaRegions::all(), EdgeSet::bottom());
}

AnyView menuActionButton(const AnyView& view, std::function<void()> action) {
  return view.modifier(MenuActionButtonModifier(std::move(action)));
}
