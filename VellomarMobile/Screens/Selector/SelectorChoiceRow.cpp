/*
 * Assembles the shared row from a caller's text, mark and action, and supplies the two marks
 * callers choose between. No selection state is held here: the caller decides which mark to pass,
 * and the whole row becomes the label of one button.
 */
#include "VellomarMobile/Screens/Selector/SelectorChoiceRow.h"

#include <utility>
#include <vector>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/CornerShapes.h"
#include "VellomarMobile/Controls/SwiftUI/Line.h"

namespace SelectorChoiceRow {

AnyView checkMark() {
  // Template rendering makes the icon take the foreground colour instead of its own. The
  // background goes on before the rounding so that its corners are cut too.
  return roundedCorners(
      AnyView(Image("icon_check").renderingMode(Image::TemplateRenderingMode::templateMode))
          .foregroundColor(DeclarativeColors::textInverse())
          .background(DeclarativeColors::brandPrimary()),
      Sizes::radiusM, UIRectCorner::allCorners());
}

AnyView emptyMark() {
  // The border is stroked inside the circle's edge, so the outline stays within the frame.
  return AnyView(Circle().strokeBorder(DeclarativeColors::borderOutline(), 1))
      .frame(Sizes::radiusXL, Sizes::radiusXL)
      .background(Color::clear());
}

AnyView row(const std::optional<AnyView>& leading, const std::string& text, const AnyView& mark,
            std::function<void()> action) {
  std::vector<AnyView> items;
  // Without a leading view nothing is added in its place, so the text starts at the row's padding.
  if (leading) items.push_back(*leading);
  items.push_back(AnyView(Text::verbatim(text))
                      .font(DeclarativeFonts::cardTitle())
                      .foregroundColor(DeclarativeColors::textPrimary())
                      .padding(EdgeSet::vertical(), Sizes::spacingM));
  // The flexible gap takes the spare width and pushes the mark to the right edge; its minimum of
  // zero lets long text use the space.
  items.push_back(Spacer(0));
  items.push_back(mark);
  AnyView line = HStack({.alignment = VerticalAlignment::center}, std::move(items))
                     .padding(EdgeSet::horizontal(), Sizes::spacingM);
  // The side padding belongs to the inner line alone, which lets the rule below it run the full
  // width.
  return Button(
      std::move(action),
      VStack({.spacing = 0},
             {line, AnyView(Line()).foregroundColor(DeclarativeColors::backgroundSecondary())}));
}

}  // namespace SelectorChoiceRow
