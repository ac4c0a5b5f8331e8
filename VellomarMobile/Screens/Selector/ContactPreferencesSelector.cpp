#include "VellomarMobile/Screens/Selector/ContactPreferencesSelector.h"

#include <utility>

#include "VellomarMobile/Application/ViewModel/ContactOptionHandOff.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Screens/Selector/SelectorChoiceRow.h"

namespace {

// "Ask" ahead of the apps, or nothing when there is no app to ask about.
std::vector<ContactOption> contactPreferencesAskFirst(std::vector<ContactOption> apps) {
  if (apps.empty()) return {};
  apps.insert(apps.begin(), ContactOption::ask);
  return apps;
}

}  // namespace

SelectorView::ContactPreferencesSelector::ContactPreferencesView::ContactPreferencesView(
    ContactOption option, ContactOption contactOption,
    std::function<void(ContactOption)> onSelected)
    : option(option), contactOption(contactOption), onSelected(std::move(onSelected)) {}

AnyView SelectorView::ContactPreferencesSelector::ContactPreferencesView::body() const {
  return SelectorChoiceRow::row(
      std::nullopt, name(option),
      option == contactOption ? SelectorChoiceRow::checkMark() : SelectorChoiceRow::emptyMark(),
      [onSelected = onSelected, option = option] {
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
  return contactPreferencesAskFirst(callServices());
}

std::vector<ContactOption> SelectorView::ContactPreferencesSelector::askEmailItems() {
  return contactPreferencesAskFirst(emailServices());
}

void SelectorView::ContactPreferencesSelector::select(ContactOption option) const {
  if (optionType == ContactOptionType::email) {
    selectedOption.set(SelectorChoice{SelectorChoice::emailOption{option}});
  } else {
    selectedOption.set(SelectorChoice{SelectorChoice::callOption{option}});
  }
}

AnyView SelectorView::ContactPreferencesSelector::body() const {
  return VStack({LazyVStack({ForEach(
                    options, [](ContactOption option) { return static_cast<int>(option); },
                    [self = *this](ContactOption option) {
                      return ContactPreferencesView(
                          option, self.contactOption_,
                          [self](ContactOption picked) { self.select(picked); });
                    })})})
      .padding(EdgeSet::bottom(), 4 * Sizes::spacingXL);
}
