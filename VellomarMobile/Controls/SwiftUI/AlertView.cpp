#include "VellomarMobile/Controls/SwiftUI/AlertView.h"

#include <utility>
#include <vector>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/ActionButton.h"
#include "VellomarMobile/Controls/SwiftUI/Line.h"
#include "VellomarMobile/Controls/SwiftUI/TextHighlighterView.h"

namespace {

constexpr CGFloat cardWidth = 326;
constexpr CGFloat alertShadowRadius = 20;
constexpr CGFloat alertShadowDrop = 12;

// Runs the closure when there is one.
std::function<void()> calling(std::function<void()> closure) {
  return [closure = std::move(closure)] {
    if (closure) closure();
  };
}

}  // namespace

AlertView::AlertView(AlertMessage alert, std::function<void()> action)
    : AlertView(
          std::move(alert), [] {}, std::move(action)) {}

AlertView::AlertView(AlertMessage alert, std::function<void()> cancel, std::function<void()> action)
    : alert(std::move(alert)), cancel(std::move(cancel)), action(std::move(action)) {}

AnyView AlertView::body() const {
  std::vector<AnyView> buttons;
  if (!alert.cancelTitle.empty()) {
    buttons.push_back(AnyView(ActionButton(alert.cancelTitle, {.isTitle = false, .isOutline = true},
                                           calling(cancel)))
                          .padding(EdgeSet::vertical(), Sizes::spacingM));
  }
  buttons.push_back(AnyView(ActionButton(alert.actionTitle, {.isDestructive = alert.isDestructive},
                                         calling(action)))
                        .padding(EdgeSet::vertical(), Sizes::spacingM));

  const AnyView card =
      VStack({.alignment = HorizontalAlignment::center, .spacing = 0},
             {AnyView(Text::verbatim(alert.title))
                  .font(DeclarativeFonts::textTitle())
                  .foregroundColor(DeclarativeColors::textPrimary())
                  .padding(EdgeSet::top(), Sizes::spacingM),
              AnyView(Line())
                  .frame(Sizes::spacingL, std::nullopt)
                  .foregroundColor(DeclarativeColors::brandPrimary())
                  .padding(EdgeSet::vertical(), Sizes::spacingXS),
              AnyView(TextHighlighterView(alert.message, alert.highlight,
                                          DeclarativeFonts::alertHighlight(),
                                          DeclarativeColors::textPrimary()))
                  .font(DeclarativeFonts::alertText())
                  .foregroundColor(DeclarativeColors::textPrimary())
                  .multilineTextAlignment(TextAlignment::center),
              HStack({.alignment = VerticalAlignment::center, .spacing = Sizes::spacingXS},
                     std::move(buttons))})
          .padding(EdgeSet::horizontal(), Sizes::spacingM)
          .frame(cardWidth, std::nullopt)
          .background(DeclarativeColors::backgroundPrimary())
          .clipShape(RoundedRectangle(Sizes::radiusM));

  return ZStack({DeclarativeColors::alertOverlay().ignoresSafeArea(),
                 ZStack({card}).shadow(DeclarativeColors::alertShadow(), alertShadowRadius, 0,
                                       alertShadowDrop)});
}
