#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/DeclarativeUI/ActionSheet.h"
#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Models/Shared/ActionSheetOption.h"

// Asks how to reach somebody: which mail or call app to use, how to contact
// a person, or which support office to call. A clear full-screen view that
// presents the platform's action sheet for its option as soon as it shows.
// A tapped entry is reported through `onSelected`; every closing of the
// sheet (a choice, the cancel button, a tap beside the sheet) is then
// reported through `onCancel`, so a choice is followed by `onCancel` too.
// The root view controller makes one for each option the action-sheet
// presenter publishes and removes it when the option is withdrawn; it is
// never shown again after closing.
class ActionSheetView : public View {
 public:
  ActionSheetView(const ActionSheetOption& actionSheetOption,
                  std::vector<SupportCenter> supportCenters,
                  std::function<void(const ActionSheetChoice&)> onSelected,
                  std::function<void()> onCancel);

  AnyView body() const override;

  // The sheets, one per kind of option: the apps offered for the item (or
  // the offices), each entry reporting its choice with the very item given.
  ActionSheet selectEmailActionSheet(const std::shared_ptr<EmailMethodItem>& item) const;
  ActionSheet selectCallActionSheet(const std::shared_ptr<CallMethodItem>& item) const;
  ActionSheet selectContactActionSheet(const std::shared_ptr<ContactMethodItem>& item) const;
  ActionSheet selectCallSupportActionSheet(const std::vector<SupportCenter>& centers) const;

  // The ways to contact the person: calls (the call apps the device can
  // open when the preference is to ask, or is `none`, no app having been
  // found; else the preferred app), then SMS, then e-mail (likewise), each
  // only when the item has that number or address.
  static std::vector<ContactOption> getAvailableContactOptions(const ContactMethodItem& item);

  State<ActionSheetOption> actionSheetType;
  State<bool> showActionSheet;
  std::vector<SupportCenter> supportCenters;
  std::function<void(const ActionSheetChoice&)> onSelected;
  std::function<void()> onCancel;

 private:
  // The sheet of the current option.
  ActionSheet currentSheet() const;
  // An entry of a sheet that reports `choice`.
  Alert::Button choosing(const std::string& label, ActionSheetChoice choice) const;
};
