/*
 * Shows the contact options with the current one checked and writes the tapped one to the sheet's
 * selection. A tap runs from the row's `onSelected` to `select`, where `optionType` decides which
 * choice is written. `contactOption_` only places the check mark and is not changed by a tap.
 */
#include "VellomarMobile/Screens/Selector/ContactPreferencesSelector.h"

#include <utility>

#include "VellomarMobile/Application/ViewModel/ContactOptionHandOff.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Screens/Selector/SelectorChoiceRow.h"

SelectorView::ContactPreferencesSelector::ContactPreferencesView::ContactPreferencesView(
    ContactOption option, ContactOption contactOption,
    std::function<void(ContactOption)> onSelected)
    : option(option), contactOption(contactOption), onSelected(std::move(onSelected)) {}

AnyView SelectorView::ContactPreferencesSelector::ContactPreferencesView::body() const {
  // The tap closure copies the callback and the option instead of holding `this`, so it does not
  // depend on this row value staying alive.
  return SelectorChoiceRow::row(
      std::nullopt, name(option),
      option == contactOption ? SelectorChoiceRow::checkMark() : SelectorChoiceRow::emptyMark(),
      [onSelected = onSelected, option = option] {
        // An empty callback is allowed; the tap then does nothing.
        if (onSelected) onSelected(option);
      });
}

SelectorView::ContactPreferencesSelector::ContactPreferencesSelector(
    Selection selectedOption, std::vector<ContactOption> options, ContactOptionType optionType,
    ContactOption initial)
    : selectedOption(std::move(selectedOption)),
      options(std::move(options)),
      optionType(optionType),
      contactOption_(initial) {}

std::vector<ContactOption> SelectorView::ContactPreferencesSelector::askCallItems() {
  // The leading `::` picks the free function. Without it the name would find this member, which
  // would call itself without end.
  return ::askCallItems();
}

std::vector<ContactOption> SelectorView::ContactPreferencesSelector::askEmailItems() {
  // The qualifier matters here for the same reason as in `askCallItems`.
  return ::askEmailItems();
}

void SelectorView::ContactPreferencesSelector::select(ContactOption option) const {
  // The type decides, not the option: "ask" is in both lists and could not tell calls from e-mail
  // by itself.
  if (optionType == ContactOptionType::email) {
    selectedOption.set(SelectorChoice{SelectorChoice::emailOption{option}});
  } else {
    selectedOption.set(SelectorChoice{SelectorChoice::callOption{option}});
  }
}

AnyView SelectorView::ContactPreferencesSelector::body() const {
  // The option's integer value identifies its row, which is why the options have to be distinct.
  return VStack({LazyVStack({ForEach(
                    options, [](ContactOption option) { return static_cast<int>(option); },
                    [self = *this](ContactOption option) {
                      return ContactPreferencesView(
                          option, self.contactOption_,
                          [self](ContactOption picked) { self.select(picked); });
                    })})})
      .padding(EdgeSet::bottom(), 4 * Sizes::spacingXL);
}
