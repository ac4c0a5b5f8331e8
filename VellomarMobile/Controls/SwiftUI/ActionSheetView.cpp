#include "VellomarMobile/Controls/SwiftUI/ActionSheetView.h"

#include <utility>

#include "VellomarMobile/Application/ViewModel/ContactOptionHandOff.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

ActionSheetView::ActionSheetView(const ActionSheetOption& actionSheetOption,
                                 std::vector<SupportCenter> supportCenters,
                                 std::function<void(const ActionSheetChoice&)> onSelected,
                                 std::function<void()> onCancel)
    : actionSheetType(this, actionSheetOption),
      showActionSheet(this, true),
      supportCenters(std::move(supportCenters)),
      onSelected(std::move(onSelected)),
      onCancel(std::move(onCancel)) {}

AnyView ActionSheetView::body() const {
  return actionSheet(ZStack({Color::clear()}), showActionSheet.binding(),
                     [self = *this] { return self.currentSheet(); })
      .onChange(showActionSheet.get(), [onCancel = onCancel](const bool& shown) {
        if (!shown && onCancel) onCancel();
      });
}

ActionSheet ActionSheetView::currentSheet() const {
  return std::visit(
      Overloaded{
          [&](const ActionSheetOption::email& email) { return selectEmailActionSheet(email.item); },
          [&](const ActionSheetOption::call& call) { return selectCallActionSheet(call.item); },
          [&](const ActionSheetOption::contactMethod& contact) {
            return selectContactActionSheet(contact.item);
          },
          [&](const ActionSheetOption::support&) {
            return selectCallSupportActionSheet(supportCenters);
          }},
      actionSheetType.get().value);
}

Alert::Button ActionSheetView::choosing(const std::string& label, ActionSheetChoice choice) const {
  return Alert::Button::defaultButton(Text::verbatim(label),
                                      [onSelected = onSelected, choice = std::move(choice)] {
                                        if (onSelected) onSelected(choice);
                                      });
}

ActionSheet ActionSheetView::selectEmailActionSheet(
    const std::shared_ptr<EmailMethodItem>& item) const {
  std::vector<Alert::Button> buttons;
  for (ContactOption option : emailServices()) {
    buttons.push_back(choosing(name(option), {ActionSheetChoice::emailOption{option, item}}));
  }
  buttons.push_back(Alert::Button::cancel());
  return ActionSheet(
      Text::verbatim(Translatable::localized("contactsupportview-choose-email-service")),
      std::nullopt, std::move(buttons));
}

ActionSheet ActionSheetView::selectCallActionSheet(
    const std::shared_ptr<CallMethodItem>& item) const {
  std::vector<Alert::Button> buttons;
  for (ContactOption option : callServices()) {
    buttons.push_back(choosing(name(option), {ActionSheetChoice::callOption{option, item}}));
  }
  buttons.push_back(Alert::Button::cancel());
  return ActionSheet(
      Text::verbatim(Translatable::localized("contactsupportview-choose-call-service")),
      std::nullopt, std::move(buttons));
}

ActionSheet ActionSheetView::selectContactActionSheet(
    const std::shared_ptr<ContactMethodItem>& item) const {
  std::vector<Alert::Button> buttons;
  const std::string title =
      Translatable::localized("contactsupportview-choose-contact-service", item ? item->name : "");
  if (item) {
    for (ContactOption option : getAvailableContactOptions(*item)) {
      buttons.push_back(
          choosing(name(option), {ActionSheetChoice::contactMethodOption{option, item}}));
    }
  }
  buttons.push_back(Alert::Button::cancel());
  return ActionSheet(Text::verbatim(title), std::nullopt, std::move(buttons));
}

ActionSheet ActionSheetView::selectCallSupportActionSheet(
    const std::vector<SupportCenter>& centers) const {
  std::vector<Alert::Button> buttons;
  for (const SupportCenter& center : centers) {
    buttons.push_back(choosing(center.menuText(), {ActionSheetChoice::supportCenter{center}}));
  }
  buttons.push_back(Alert::Button::cancel());
  return ActionSheet(
      Text::verbatim(Translatable::localized("contactsupportview-select-vellomar-office")),
      std::nullopt, std::move(buttons));
}

std::vector<ContactOption> ActionSheetView::getAvailableContactOptions(
    const ContactMethodItem& item) {
  // A preference to ask offers every app of its kind the device can open;
  // so does `none`, which only says that no such app was found when the
  // preference was last shown (it is no app to offer, and the device may
  // have one now). Any other preference is offered as it stands.
  const auto offer = [](std::vector<ContactOption>& options, ContactOption preference,
                        std::vector<ContactOption> (*services)()) {
    if (preference == ContactOption::ask || preference == ContactOption::none) {
      for (ContactOption option : services()) options.push_back(option);
    } else {
      options.push_back(preference);
    }
  };
  std::vector<ContactOption> options;
  if (!item.contactNumber.empty()) offer(options, item.callPreferences, &callServices);
  if (!item.smsNumber.empty()) options.push_back(ContactOption::sms);
  if (!item.contactEmail.empty()) offer(options, item.emailPreferences, &emailServices);
  return options;
}
