/*
 * Composes the shared layout of the secondary screens from small builders: card() and section()
 * shape the content, page() wraps it in the scrolling background, and cardPage() joins a title and
 * a card through page().
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryPage.h"

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/SwiftUI/SectionTitleView.h"

namespace DetailSecondaryScreens {

AnyView cardPage(const std::string& sectionTitle, const AnyView& card) {
  return page({SectionTitleView(sectionTitle), card});
}

AnyView page(std::vector<AnyView> content, bool insetBottom) {
  // The bottom room is padding inside the scroll view, so it scrolls with the content: the last
  // row can be brought up clear of the buttons, while the background still reaches the screen's
  // edge.
  AnyView stack =
      VStack({.alignment = HorizontalAlignment::leading, .spacing = 0}, std::move(content))
          .padding(EdgeSet::horizontal(), Sizes::spacingXS)
          .padding(EdgeSet::bottom(), insetBottom ? Sizes::scrollInsetBottom : 0);
  return ZStack({.alignment = Alignment::top()},
                {ScrollView(Axis::vertical, false, stack)
                     .background(DeclarativeColors::backgroundSecondary())})
      .clipped()
      .ignoresSafeArea(SafeAreaRegions::all(), EdgeSet::bottom());
}

// Colour and font are set on the whole stack, so rows inherit them unless they set their own.
AnyView card(std::vector<AnyView> rows) {
  return cardView(VStack({.spacing = 0}, std::move(rows))
                      .foregroundColor(DeclarativeColors::textPrimary())
                      .font(DeclarativeFonts::settingsOptionTitle()));
}

AnyView section(const std::string& title, const AnyView& content, HorizontalAlignment alignment) {
  return VStack({.alignment = alignment, .spacing = 0}, {SectionTitleView(title), content});
}

}  // namespace DetailSecondaryScreens
