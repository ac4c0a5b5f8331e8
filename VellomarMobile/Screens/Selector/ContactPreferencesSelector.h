#pragma once

#include <functional>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Models/Contacts/ContactOption.h"
#include "VellomarMobile/Screens/Selector/SelectorView.h"

// The selector sheet's list of the apps for calls or for e-mail: one row
// per offered option under its display name, the preference the sheet
// opened with checked (none when it is not offered). A tap writes
// `callOption` or `emailOption` (after `optionType`) with the row's option,
// also on the checked row and for "ask"; the check mark does not move.
class SelectorView::ContactPreferencesSelector : public View {
 public:
  // One option's row; `contactOption` is the list's current one.
  class ContactPreferencesView : public View {
   public:
    ContactPreferencesView(ContactOption option, ContactOption contactOption,
                           std::function<void(ContactOption)> onSelected);

    AnyView body() const override;

    const ContactOption option;
    const ContactOption contactOption;
    const std::function<void(ContactOption)> onSelected;
  };

  // `options` are distinct, in display order.
  ContactPreferencesSelector(Selection selectedOption, std::vector<ContactOption> options,
                             ContactOptionType optionType, ContactOption initial);

  AnyView body() const override;

  // Writes `callOption` or `emailOption` carrying the option.
  void select(ContactOption option) const;

  // The call apps to offer: "ask", then the phone and Zoom phone where the
  // device can open them; nothing when it can open neither.
  static std::vector<ContactOption> askCallItems();
  // The mail apps to offer: "ask", then Gmail, Outlook and Mail where the
  // device can open them; nothing when it can open none.
  static std::vector<ContactOption> askEmailItems();

  Selection selectedOption;
  const std::vector<ContactOption> options;
  const ContactOptionType optionType;

 private:
  ContactOption contactOption_;
};
