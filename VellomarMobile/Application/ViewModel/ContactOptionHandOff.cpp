/*
 * Joins the ContactOptions rules to the app's shared URL opener. The lists are asked of that
 * opener, and the availability checks only test whether the matching list is empty. Calls and
 * mails take a second path: a URL is built from the option and its text first, and it is opened
 * only if one came back.
 */
#include "VellomarMobile/Application/ViewModel/ContactOptionHandOff.h"

#include <iostream>

#include "Platform/Foundation/URLOpener.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/URLHelpers.h"

std::string name(ContactOption option) {
  switch (option) {
    case ContactOption::none:
      return Translatable::localized("settingsview-call-preferences-none");
    case ContactOption::ask:
      return Translatable::localized("settingsview-call-preferences-ask");
    case ContactOption::phone:
      return Translatable::localized("settingsview-call-preferences-phone");
    case ContactOption::zoom:
      return Translatable::localized("settingsview-call-preferences-zoom");
    case ContactOption::sms:
      return Translatable::localized("settingsview-sms-preferences");
    case ContactOption::gmail:
      return Translatable::localized("settingsview-email-preferences-gmail");
    case ContactOption::outlook:
      return Translatable::localized("settingsview-email-preferences-outlook");
    case ContactOption::apple:
      return Translatable::localized("settingsview-email-preferences-apple");
  }
  // The switch names its options without a default, so a compiler can warn about a new one; this
  // line answers a value outside the enumeration.
  return "";
}

std::vector<ContactOption> callServices() {
  return ContactOptions::callServices(*sharedURLOpener());
}

std::vector<ContactOption> emailServices() {
  return ContactOptions::emailServices(*sharedURLOpener());
}

std::vector<ContactOption> askCallItems() {
  return ContactOptions::askCallItems(*sharedURLOpener());
}

std::vector<ContactOption> askEmailItems() {
  return ContactOptions::askEmailItems(*sharedURLOpener());
}

bool isCallServiceAvailable() {
  return !callServices().empty();
}

bool isEmailServiceAvailable() {
  return !emailServices().empty();
}

void callNumber(ContactOption option, const std::string& number) {
  // Without a URL the request ends silently, whereas openMail prints a line.
  if (auto url = ContactOptions::callURL(option, number)) open(*url);
}

void openMail(ContactOption option, const std::string& address, const std::string& subject,
              const std::string& body) {
  if (auto url = ContactOptions::mailURL(option, address, subject, body)) {
    open(*url);
  } else {
    // Nothing opens and the caller is not told; the address and text stay out of the output.
    std::cout << name(option) << std::endl;
  }
}
