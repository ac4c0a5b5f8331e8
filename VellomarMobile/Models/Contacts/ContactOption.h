#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/Foundation/URL.h"

class URLOpener;

// The app the user prefers for calls, text messages and e-mail, or to be
// asked each time. Each option's raw value is its name.
enum class ContactOption { none, ask, phone, zoom, sms, gmail, outlook, apple };

// The two kinds of contact preference, each with its own list of choices.
enum class ContactOptionType { call, email };

std::string_view rawValue(ContactOption option);
// The option whose raw value is the text; none for any other text.
std::optional<ContactOption> contactOption(std::string_view rawValue);

// Coded as its raw value; an unknown text fails to decode.
template <>
struct Coding<ContactOption> {
  static void encode(Encoder& encoder, ContactOption value);
  static ContactOption decode(const Decoder& decoder);
};

// The hand-off to the apps themselves: which of them the device can open
// and the URL that starts a call, a text message or a new e-mail in one.
namespace ContactOptions {

// Every option, `none` first and `apple` last.
const std::vector<ContactOption>& allCases();
// The call apps (phone, then Zoom phone) and the mail apps (Gmail, Outlook,
// then Mail), in the order they are offered.
const std::vector<ContactOption>& callOptions();
const std::vector<ContactOption>& emailOptions();

// The URL scheme prefix of the option's app ("tel://"); empty for `none`
// and `ask`. The Mail app is found by "message://" but composes through
// "mailto:".
std::string_view scheme(ContactOption option);

// The call or mail apps that the opener says the device can open, in list
// order; asked afresh on every call.
std::vector<ContactOption> callServices(URLOpener& opener);
std::vector<ContactOption> emailServices(URLOpener& opener);
// The choices of a preference: `ask`, then the available apps; empty when
// no app of the kind is available.
std::vector<ContactOption> askCallItems(URLOpener& opener);
std::vector<ContactOption> askEmailItems(URLOpener& opener);
std::vector<ContactOption> askItems(ContactOptionType type, URLOpener& opener);

// The option's scheme followed by the number with its blanks removed
// ("tel://0412345678"). Digits, letters and "+-.()_~" stay as they are;
// every other character is percent-encoded, so a number can never add a
// query, a fragment or another host to the URL. None for `none` and `ask`,
// which have no app.
std::optional<URL> callURL(ContactOption option, std::string_view number);

// The URL of a new e-mail in the option's mail app, the recipient, subject
// and body each percent-encoded as a query value (everything but ASCII
// letters, digits and "-._~" escaped, "@" kept in the address), so that
// "&", "?", "#", blanks or other scripts in them stay inside their part:
//   gmail   "googlegmail:///co?to=<to>&subject=<subject>&body=<body>"
//   outlook "ms-outlook://compose?to=<to>&subject=<subject>&body=<body>"
//   apple   "mailto:<to>?subject=<subject>&body=<body>"
// None for an option that is no mail app.
std::optional<URL> mailURL(ContactOption option, std::string_view address,
                           std::string_view subject = {}, std::string_view body = {});

}  // namespace ContactOptions
