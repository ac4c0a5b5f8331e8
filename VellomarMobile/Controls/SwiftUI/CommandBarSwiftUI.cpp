#include "VellomarMobile/Controls/SwiftUI/CommandBarSwiftUI.h"

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/CommandBarButtonSwiftUI.h"
#include "VellomarMobile/Controls/SwiftUI/Line.h"

AnyView CommandBarSwiftUI::body() const {
  // The separator is laid over the bar colour, never over what lies behind
  // the bar.
  const AnyView divider =
      ZStack({AnyView(LineV()).foregroundColor(DeclarativeColors::commandBarBackground()),
              AnyView(LineV()).foregroundColor(DeclarativeColors::commandBarSeparator())})
          .frame(std::nullopt, Sizes::commandButtonHeight);
  return HStack(
      {.alignment = VerticalAlignment::center, .spacing = 0},
      {CommandBarButtonSwiftUI(leftTitle, leftIcon, CommandBarButtonPosition::left, leftAction),
       divider,
       CommandBarButtonSwiftUI(rightTitle, rightIcon, CommandBarButtonPosition::right,
                               rightAction)});
}

AnyView CommandBarModifier::body(const AnyView& content) const {
  const AnyView bar =
      CommandBarSwiftUI(leftTitle, leftIcon, leftAction, rightTitle, rightIcon, rightAction);
  return ZStack({.alignment = Alignment::bottom()},
                {content, bar.padding(EdgeSet::bottom(), Sizes::commandBarBottomPadding)})
      .ignoresSafeArea(SafeAreaRegions::all(), EdgeSet::bottom());
}

AnyView commandBar(const AnyView& view, std::string leftTitle, std::string leftIcon,
                   std::function<void()> leftAction, std::string rightTitle, std::string rightIcon,
                   std::function<void()> rightAction) {
  return view.modifier(CommandBarModifier(std::move(leftTitle), std::move(leftIcon),
                                          std::move(leftAction), std::move(rightTitle),
                                          std::move(rightIcon), std::move(rightAction)));
}

AnyView CommandBarSwiftUI_Previews::previews() {
  return AnyView(CommandBarSwiftUI(
                     "Call", "icon_phone", [] {}, "Email", "icon_email", [] {}))
      .fixedSize();
}

AnyView CommandBarSwiftUI_Previews::overScreen() {
  return commandBar(
      DeclarativeColors::backgroundLists(), "Call", "icon_phone", [] {}, "Email", "icon_email",
      [] {});
}
