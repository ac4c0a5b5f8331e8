/*
 * Lays out the sheet's title bar in two stages. The body first fills three columns, for the
 * leading button, the titles and the trailing button, then hands them to a geometry closure that
 * sizes them once the available width is known. The finished bar is given its background, clipped
 * and shadowed, in that order. Button taps leave through the callbacks stored in the button types.
 */
#include "VellomarMobile/Screens/Selector/SelectorTitleView.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/CornerShapes.h"

namespace {

// Blur and downward offset of the bar's shadow; the sideways offset passed with them is zero.
constexpr CGFloat selectorTitleShadowRadius = 4;
constexpr CGFloat selectorTitleShadowDrop = 2;

}  // namespace

SelectorView::TitleView::TitleView(std::string title, std::optional<std::string> subtitle,
                                   std::optional<TitleButtonType> leadingButton,
                                   std::optional<TitleButtonType> trailingButton)
    : title(std::move(title)),
      subtitle(std::move(subtitle)),
      leadingButton(std::move(leadingButton)),
      trailingButton(std::move(trailingButton)) {}

AnyView SelectorView::TitleView::button(const TitleButtonType& type, const Font& font) {
  // The callback is copied into the closure, so the button doesn't depend on the type object it
  // was made from.
  return Button(
      [callback = type.callback] {
        // A button type may carry an empty callback, and calling that would throw; such a button
        // shows but does nothing.
        if (callback) callback();
      },
      AnyView(Text::verbatim(type.title()))
          .lineLimit(1)
          .font(font)
          .foregroundColor(DeclarativeColors::actionButtonOutlineText())
          .padding(EdgeSet::top(), Sizes::spacingXSS));
}

AnyView SelectorView::TitleView::body() const {
  std::vector<AnyView> leading;
  if (leadingButton) leading.push_back(button(*leadingButton, DeclarativeFonts::textSubtitle()));
  // The spacer after the button holds it to the left edge. With no button the spacer alone fills
  // the column, which keeps its width.
  leading.push_back(Spacer(0));

  std::vector<AnyView> centre{AnyView(Text::verbatim(title))
                                  .lineLimit(1)
                                  .font(DeclarativeFonts::selectorTitle())
                                  .foregroundColor(DeclarativeColors::textPrimary())
                                  .padding(EdgeSet::top(), Sizes::spacingXSS)};
  // An empty subtitle counts as none, so no blank text takes up height under the title. Unlike the
  // title, the subtitle has no line limit.
  if (subtitle && !subtitle->empty()) {
    centre.push_back(AnyView(Text::verbatim(*subtitle))
                         .font(DeclarativeFonts::selectorSubtitle())
                         .foregroundColor(DeclarativeColors::textSecondary()));
  }

  // Here the spacer comes first, pushing the button to the right edge. All three lists must be
  // complete before the closure below, which moves them into its stacks.
  std::vector<AnyView> trailing{Spacer(0)};
  if (trailingButton) trailing.push_back(button(*trailingButton, DeclarativeFonts::textTitle()));

  // The columns share the width between the gaps: the title a third but at
  // least its minimum, the sides the rest in equal parts, so the title stays
  // centred whichever buttons show.
  auto columns = [leading = HStack(std::move(leading)),
                  centre = VStack({.alignment = HorizontalAlignment::center}, std::move(centre)),
                  trailing = HStack(std::move(trailing))](const GeometryProxy& proxy) {
    const CGFloat width = proxy.size().width;
    // Two gaps separate three columns, hence twice the spacing. The explicit type is needed
    // because the literal zero is an int.
    const CGFloat shared = std::max<CGFloat>(0, width - 2 * Sizes::spacingM);
    // With 16-point gaps and a 190-point minimum, a width of 358 leaves 326 to share; a third is
    // about 109, so the title gets 190 and each side 68. At a width of 800, 768 is shared and all
    // three columns get 256.
    const CGFloat middle = std::max(Sizes::navigationBarTitleWidth, shared / 3);
    // When the title's minimum exceeds the shared width the difference is negative, so the sides
    // stop at zero instead of getting a negative frame.
    const CGFloat side = std::max<CGFloat>(0, (shared - middle) / 2);
    return HStack({.alignment = VerticalAlignment::center, .spacing = Sizes::spacingM},
                  {leading.frame(side, std::nullopt), centre.frame(middle, std::nullopt),
                   trailing.frame(side, std::nullopt)})
        .frame(width, proxy.size().height);
  };
  // The geometry reader takes whatever space it is offered, so the height must be fixed from
  // outside. The padding comes before it measures, so the width it reports already excludes both
  // margins, while the background added later covers them.
  AnyView bar = GeometryReader(std::move(columns))
                    .padding(EdgeSet::horizontal(), Sizes::spacingM)
                    .frame(std::nullopt, Sizes::navigationBarHeight)
                    .background(DeclarativeColors::backgroundPrimary());
  // The shadow follows the clipping; applied earlier, it would be cut off with the corners.
  return roundedCorners(bar, Sizes::radiusM, UIRectCorner::topLeft() | UIRectCorner::topRight())
      .shadow(DeclarativeColors::selectorTitleShadow(), selectorTitleShadowRadius, 0,
              selectorTitleShadowDrop);
}

AnyView TitleView_Previews::previews() {
  auto nothing = [] {};
  using Kind = SelectorTitleButtonType::Kind;
  // The samples cover both ways of having no subtitle, or rather its empty form beside filled
  // ones, and bars with a button missing on either side, where the title should stay centred.
  return VStack(
      {SelectorView::TitleView("A long title that does not fit on the bar", "Subtitle",
                               SelectorTitleButtonType{Kind::cancel, nothing},
                               SelectorTitleButtonType{Kind::done, nothing}),
       SelectorView::TitleView("Title", "", SelectorTitleButtonType{Kind::cancel, nothing}),
       SelectorView::TitleView("Title",
                               "A long subtitle that runs on over more than one line of the bar",
                               std::nullopt, SelectorTitleButtonType{Kind::apply, nothing})});
}
