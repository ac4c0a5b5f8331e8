/*
 * Maps contact options to their stored texts and to the apps that carry them out. One table drives
 * the raw values, the parsing, the coding and the list of all options. The choices offered to the
 * user start from the fixed call or mail list, are narrowed to what the opener can open, and then
 * get the asking option in front. The URL builders do not ask the opener, so availability has to
 * be checked separately.
 */
#include "VellomarMobile/Models/Contacts/ContactOption.h"

#include "Platform/Foundation/Coding.h"

#include <array>
#include <utility>

#include "Platform/Foundation/CharacterSet.h"
#include "Platform/Foundation/String.h"
#include "Platform/Foundation/URLOpener.h"

namespace {

// Each option needs exactly one entry here. One left out would have an empty raw value, be encoded
// as empty text and then fail to decode.
constexpr std::array<std::pair<ContactOption, std::string_view>, 8> contactOptionRawValues = {{
    {ContactOption::none, "none"},
    {ContactOption::ask, "ask"},
    {ContactOption::phone, "phone"},
    {ContactOption::zoom, "zoom"},
    {ContactOption::sms, "sms"},
    {ContactOption::gmail, "gmail"},
    {ContactOption::outlook, "outlook"},
    {ContactOption::apple, "apple"},
}};

// The text with every character percent-encoded except ASCII letters,
// digits, "-._~" and the characters in `kept`; none when it is not UTF-8.
std::optional<std::string> contactOptionEncoded(std::string_view text, std::string_view kept) {
  // The percent sign is not in the set, so text that is already encoded is encoded again: "%20"
  // becomes "%2520".
  std::string allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  allowed += kept;
  return addingPercentEncoding(text, CharacterSet::charactersIn(allowed));
}

std::vector<ContactOption> contactOptionsOpenable(const std::vector<ContactOption>& options,
                                                  URLOpener& opener) {
  std::vector<ContactOption> services;
  for (ContactOption option : options) {
    std::optional<URL> url = URL::fromString(ContactOptions::scheme(option));
    // The URL is tested first because it is dereferenced for the opener; an option without a valid
    // URL is skipped.
    if (url && opener.canOpenURL(*url)) services.push_back(option);
  }
  return services;
}

std::vector<ContactOption> contactOptionsAsking(std::vector<ContactOption> services) {
  // An empty list stays empty, so asking is never offered as the only choice. Gmail and Mail
  // become ask, Gmail, Mail.
  if (services.empty()) return services;
  services.insert(services.begin(), ContactOption::ask);
  return services;
}

}  // namespace

std::string_view rawValue(ContactOption option) {
  for (const auto& [candidate, text] : contactOptionRawValues) {
    if (candidate == option) return text;
  }
  return {};
}

// The match is exact and case-sensitive: "zoom" is found, "Zoom" is not.
std::optional<ContactOption> contactOption(std::string_view rawValue) {
  for (const auto& [option, text] : contactOptionRawValues) {
    if (text == rawValue) return option;
  }
  return std::nullopt;
}

namespace ContactOptions {

const std::vector<ContactOption>& allCases() {
  // Built once, on the first call, so the returned reference stays valid for later callers.
  static const std::vector<ContactOption> cases = [] {
    std::vector<ContactOption> options;
    for (const auto& entry : contactOptionRawValues) options.push_back(entry.first);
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
  // Without a default label, a compiler that checks enum switches can point out a new option that
  // has no case here.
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
  // Any type other than call gets the mail choices, so a third type would need its own branch.
  return type == ContactOptionType::call ? askCallItems(opener) : askEmailItems(opener);
}

std::optional<URL> callURL(ContactOption option, std::string_view number) {
  std::string_view prefix = scheme(option);
  if (prefix.empty()) return std::nullopt;
  std::string digits(number);
  std::erase(digits, ' ');
  const auto encoded = contactOptionEncoded(digits, "+()");
  if (!encoded) return std::nullopt;
  return URL::fromString(std::string(prefix) + *encoded);
}

std::optional<URL> mailURL(ContactOption option, std::string_view address, std::string_view subject,
                           std::string_view body) {
  // A plus sign in the address becomes "%2B", since a query reader may take a bare one for a
  // blank.
  const auto encodedAddress = contactOptionEncoded(address, "@");
  const auto encodedSubject = contactOptionEncoded(subject, "");
  const auto encodedBody = contactOptionEncoded(body, "");
  if (!encodedAddress || !encodedSubject || !encodedBody) return std::nullopt;
  const std::string& to = *encodedAddress;
  // Both parts are written even when empty, giving "subject=&body=". A subject "A&B" becomes
  // "A%26B" and cannot start a new parameter.
  const std::string rest = "subject=" + *encodedSubject + "&body=" + *encodedBody;
  switch (option) {
    case ContactOption::gmail:
      return URL::fromString("googlegmail:///co?to=" + to + "&" + rest);
    case ContactOption::outlook:
      return URL::fromString("ms-outlook://compose?to=" + to + "&" + rest);
    case ContactOption::apple:
      // The address is the path here, so the question mark opens the query; in the two forms above
      // "to" has already opened it.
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

void Coding<ContactOption>::encode(Encoder& encoder, ContactOption value) {
  encoder.encode(std::string(rawValue(value)));
}

ContactOption Coding<ContactOption>::decode(const Decoder& decoder) {
  auto text = decoder.decode<std::string>();
  // Unknown text throws instead of falling back to asking, so a caller that wants a default must
  // catch the error.
  if (auto option = contactOption(text)) return *option;
  throw decoder.dataCorrupted("Cannot initialize ContactOption from an invalid value.");
}
