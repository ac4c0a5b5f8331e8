#pragma once

#include <string>

#include "Platform/Foundation/UUID.h"
#include "VellomarMobile/Models/Contacts/ContactOption.h"

// What a screen asks the action sheet to contact, tagged with the screen's id
// so that only that screen acts on the answer. Shared between the screen and
// the action sheet by `std::shared_ptr`; two items are equal when all their
// fields are.

// An e-mail address to write to.
struct EmailMethodItem {
  std::string contactEmail{};
  UUID screenId{};

  friend bool operator==(const EmailMethodItem&, const EmailMethodItem&) = default;
};

// A number to call.
struct CallMethodItem {
  std::string contactNumber{};
  UUID screenId{};

  friend bool operator==(const CallMethodItem&, const CallMethodItem&) = default;
};

// A person who can be called, texted or written to, with the user's
// preferred apps.
struct ContactMethodItem {
  std::string name{};
  std::string smsNumber{};
  std::string contactNumber{};
  std::string contactEmail{};
  ContactOption callPreferences = ContactOption::ask;
  ContactOption emailPreferences = ContactOption::ask;
  UUID screenId{};

  friend bool operator==(const ContactMethodItem&, const ContactMethodItem&) = default;
};
