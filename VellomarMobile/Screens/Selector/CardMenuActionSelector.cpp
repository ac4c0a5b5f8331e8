/*
 * Lists the actions as rows and passes a tapped one to the sheet's selection. `body` builds a row
 * for each action, and its tap calls `select`, which adds the card's view-model id and the screen
 * id so that the receiver knows where the action belongs. The view keeps no state about earlier
 * taps, so the same action can be written repeatedly.
 */
#include "VellomarMobile/Screens/Selector/CardMenuActionSelector.h"

#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/Line.h"

SelectorView::CardMenuActionSelector::CardMenuActionView::CardMenuActionView(std::string title)
    : title(std::move(title)) {}

AnyView SelectorView::CardMenuActionSelector::CardMenuActionView::body() const {
  // The outer spacing is zero so that the rule sits directly under the padded title. The rule lies
  // outside the horizontal padding and so runs the full width, while the title is inset.
  return VStack({.spacing = 0},
                {HStack({AnyView(Text::verbatim(title))
                             .font(DeclarativeFonts::cardTitle())
                             .foregroundColor(DeclarativeColors::textPrimary())
                             .padding(EdgeSet::vertical(), Sizes::spacingM),
                         Spacer()})
                     .padding(EdgeSet::horizontal(), Sizes::spacingM),
                 AnyView(Line()).foregroundColor(DeclarativeColors::backgroundSecondary())});
}

SelectorView::CardMenuActionSelector::CardMenuActionSelector(Selection selectedOption,
                                                             std::string viewModelId,
                                                             std::vector<CardMenuAction> actions,
                                                             UUID screenId)
    : selectedOption(std::move(selectedOption)),
      viewModelId(std::move(viewModelId)),
      actions(std::move(actions)),
      screenId(screenId) {}

void SelectorView::CardMenuActionSelector::select(CardMenuAction action) const {
  selectedOption.set(SelectorChoice{
      SelectorChoice::cardMenuAction{SelectedCardMenuAction{viewModelId, action, screenId}}});
}

AnyView SelectorView::CardMenuActionSelector::body() const {
  // A row's identity is the action's integer value, so the actions must be distinct. The height is
  // a cap: 7 times `spacingXXL` makes the 448 points, and longer lists scroll.
  return ScrollView(Axis::vertical, false,
                    LazyVStack({ForEach(
                        actions, [](CardMenuAction action) { return static_cast<int>(action); },
                        [self = *this](CardMenuAction action) {
                          // The rectangle makes the blank stretch beside the title tappable; the
                          // spacer there draws nothing and would not take the tap by itself.
                          return AnyView(CardMenuActionView(name(action)))
                              .contentShape(Rectangle())
                              .frame({.maxWidth = infinity})
                              .onTapGesture(1, [self, action] { self.select(action); });
                        })}))
      .frame({.maxHeight = 7 * Sizes::spacingXXL});
}
