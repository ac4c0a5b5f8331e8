#include "VellomarMobile/Application/ViewModel/ContactOptionHandOff.h"

#include <algorithm>
#include <array>
#include <iostream>

#include "Platform/Foundation/URL.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/URLHelpers.h"

namespace {

// The URL scheme prefix of each option's app; none for `none` and `ask`.
std::string scheme(ContactOption option) {
  switch (option) {
    case ContactOption::none:
    case ContactOption::ask:
      return "";
    case ContactOption::phone:
      return "tel://";
    case ContactOption::zoom:
      return "zoomphonecall://";
    case ContactOption::sms:
      return "sms://";
    case ContactOption::gmail:
      return "googlegmail://";
    case ContactOption::outlook:
      return "ms-outlook://";
    case ContactOption::apple:
      return "message://";
  }
  return "";
}

template <std::size_t N>
bool anyCanOpen(const std::array<ContactOption, N>& options) {
  auto opener = sharedURLOpener();
  return std::any_of(options.begin(), options.end(), [&](ContactOption option) {
    auto url = URL::fromString(scheme(option));
    return url && opener->canOpenURL(*url);
  });
}

void openText(const std::string& text) {
  if (auto url = URL::fromString(text)) open(*url);
}

template <std::size_t N>
std::vector<ContactOption> openable(const std::array<ContactOption, N>& options) {
  auto opener = sharedURLOpener();
  std::vector<ContactOption> services;
  for (ContactOption option : options) {
    auto url = URL::fromString(scheme(option));
    if (url && opener->canOpenURL(*url)) services.push_back(option);
  }
  return services;
}

}  // namespace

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
  return "";
}

std::vector<ContactOption> callServices() {
  return openable(std::array{ContactOption::phone, ContactOption::zoom});
}

std::vector<ContactOption> emailServices() {
  return openable(std::array{ContactOption::gmail, ContactOption::outlook, ContactOption::apple});
}

bool isCallServiceAvailable() {
  return anyCanOpen(std::array{ContactOption::phone, ContactOption::zoom});
}

bool isEmailServiceAvailable() {
  return anyCanOpen(std::array{ContactOption::gmail, ContactOption::outlook, ContactOption::apple});
}

void callNumber(ContactOption option, const std::string& number) {
  std::string digits = number;
  std::erase(digits, ' ');
  openText(scheme(option) + digits);
}

void openMail(ContactOption option, const std::string& address, const std::string& subject,
              const std::string& body) {
  switch (option) {
    case ContactOption::gmail:
      openText("googlegmail:///co?to=" + address + "&subject=" + subject + "&body=" + body);
      return;
    case ContactOption::outlook:
      openText("ms-outlook://compose?to=" + address + "&subject=" + subject + "&body=" + body);
      return;
    case ContactOption::apple:
      openText("mailto:" + address + "?subject=" + subject + "&body=" + body);
      return;
    case ContactOption::none:
    case ContactOption::ask:
    case ContactOption::phone:
    case ContactOption::zoom:
    case ContactOption::sms:
      std::cout << name(option) << std::endl;
      return;
  }
}
