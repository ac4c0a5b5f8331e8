#pragma once

#include <memory>
#include <variant>

#include "VellomarMobile/Models/Contacts/ContactMethodItem.h"
#include "VellomarMobile/Models/Contacts/ContactOption.h"
#include "VellomarMobile/Models/User/SupportCenter.h"

// The service that no app on the device offers; the action-sheet presenter
// reports it as a toast instead of showing a sheet.
enum class NoServiceOption { email, call };

// What the action sheet asks: which app to write or call with, how to
// contact a person, or which support office to call. Each kind is a struct
// named after it; the items are shared with the screen that asked, not
// copied.
struct ActionSheetOption {
  struct email {
    std::shared_ptr<EmailMethodItem> item{};
  };
  struct call {
    std::shared_ptr<CallMethodItem> item{};
  };
  struct contactMethod {
    std::shared_ptr<ContactMethodItem> item{};
  };
  struct support {};

  std::variant<email, call, contactMethod, support> value;

  // The same kind, and for the kinds with an item, equal items (compared by
  // what they hold, not by identity).
  friend bool operator==(const ActionSheetOption& lhs, const ActionSheetOption& rhs);
};

// The user's answer to an action sheet: the app picked for the item that
// came with the option, or the support office picked.
struct ActionSheetChoice {
  struct emailOption {
    ContactOption option{};
    std::shared_ptr<EmailMethodItem> item{};
  };
  struct callOption {
    ContactOption option{};
    std::shared_ptr<CallMethodItem> item{};
  };
  struct contactMethodOption {
    ContactOption option{};
    std::shared_ptr<ContactMethodItem> item{};
  };
  struct supportCenter {
    SupportCenter center{};
  };

  std::variant<emailOption, callOption, contactMethodOption, supportCenter> value;
};
