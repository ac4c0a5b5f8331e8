#include "VellomarMobile/Models/Contacts/ContactOption.h"

#include <array>
#include <utility>

#include "Platform/Foundation/URLOpener.h"

namespace {

constexpr std::array<std::pair<ContactOption, std::string_view>, 8> rawValues = {{
    {ContactOption::none, "none"},
    {ContactOption::ask, "ask"},
    {ContactOption::phone, "phone"},
    {ContactOption::zoom, "zoom"},
    {ContactOption::sms, "sms"},
    {ContactOption::gmail, "gmail"},
    {ContactOption::outlook, "outlook"},
    {ContactOption::apple, "apple"},
}};

// The text with every byte percent-encoded except ASCII letters, digits,
// "-._~" and the characters in `kept`.
std::string contactOptionEncoded(std::string_view text, std::string_view kept) {
  static constexpr char hexDigits[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (char character : text) {
    auto byte = static_cast<unsigned char>(character);
    bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                 (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                 byte == '~' || (byte < 0x80 && kept.find(character) != std::string_view::npos);
    if (plain) {
      encoded += character;
    } else {
      encoded += '%';
      encoded += hexDigits[byte >> 4];
      encoded += hexDigits[byte & 0x0F];
    }
  }
  return encoded;
}

std::vector<ContactOption> contactOptionsOpenable(const std::vector<ContactOption>& options,
                                                  URLOpener& opener) {
  std::vector<ContactOption> services;
  for (ContactOption option : options) {
    std::optional<URL> url = URL::fromString(ContactOptions::scheme(option));
    if (url && opener.canOpenURL(*url)) services.push_back(option);
  }
  return services;
}

std::vector<ContactOption> contactOptionsAsking(std::vector<ContactOption> services) {
  if (services.empty()) return services;
  services.insert(services.begin(), ContactOption::ask);
  return services;
}

}  // namespace

std::string_view rawValue(ContactOption option) {
  for (const auto& [candidate, text] : rawValues) {
    if (candidate == option) return text;
  }
  return {};
}

std::optional<ContactOption> contactOption(std::string_view rawValue) {
  for (const auto& [option, text] : rawValues) {
    if (text == rawValue) return option;
  }
  return std::nullopt;
}

namespace ContactOptions {

const std::vector<ContactOption>& allCases() {
  static const std::vector<ContactOption> cases = [] {
    std::vector<ContactOption> options;
    for (const auto& entry : rawValues) options.push_back(entry.first);
    return options;
  }();
  return cases;
}

const std::vector<ContactOption>& callOptions() {
  static const std::vector<ContactOption> options = {ContactOption::phone, ContactOption::zoom};
  return options;
}

const std::vector<ContactOption>& emailOptions() {
  static const std::vector<ContactOption> options = {ContactOption::gmail, ContactOption::outlook,
                                                     ContactOption::apple};
  return options;
}

std::string_view scheme(ContactOption option) {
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

std::vector<ContactOption> callServices(URLOpener& opener) {
  return contactOptionsOpenable(callOptions(), opener);
}

std::vector<ContactOption> emailServices(URLOpener& opener) {
  return contactOptionsOpenable(emailOptions(), opener);
}

std::vector<ContactOption> askCallItems(URLOpener& opener) {
  return contactOptionsAsking(callServices(opener));
}

std::vector<ContactOption> askEmailItems(URLOpener& opener) {
  return contactOptionsAsking(emailServices(opener));
}

std::vector<ContactOption> askItems(ContactOptionType type, URLOpener& opener) {
  return type == ContactOptionType::call ? askCallItems(opener) : askEmailItems(opener);
}

std::optional<URL> callURL(ContactOption option, std::string_view number) {
  std::string_view prefix = scheme(option);
  if (prefix.empty()) return std::nullopt;
  std::string digits(number);
  std::erase(digits, ' ');
  return URL::fromString(std::string(prefix) + contactOptionEncoded(digits, "+()"));
}

std::optional<URL> mailURL(ContactOption option, std::string_view address, std::string_view subject,
                           std::string_view body) {
  const std::string to = contactOptionEncoded(address, "@");
  const std::string rest =
      "subject=" + contactOptionEncoded(subject, "") + "&body=" + contactOptionEncoded(body, "");
  switch (option) {
    case ContactOption::gmail:
      return URL::fromString("googlegmail:///co?to=" + to + "&" + rest);
    case ContactOption::outlook:
      return URL::fromString("ms-outlook://compose?to=" + to + "&" + rest);
    case ContactOption::apple:
      return URL::fromString("mailto:" + to + "?" + rest);
    case ContactOption::none:
    case ContactOption::ask:
    case ContactOption::phone:
    case ContactOption::zoom:
    case ContactOption::sms:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace ContactOptions
