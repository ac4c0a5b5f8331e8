#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Platform/Foundation/URL.h"
#include "Platform/Services/URLOpener.h"
#include "VellomarMobile/Networking/HttpVocabulary.h"

// Operations on URLs shared by request building and the screens.

// The URL with the parameters added to its query: its existing items first,
// as written, then each parameter as its name (not escaped), "=" and its
// value percent-encoded (String::percentEncoded, and UTF-8 escapes for any
// letter or digit outside ASCII that it keeps). Nothing is replaced. The
// query is set even when it stays empty (the URL then ends with "?"). Prints
// one line, "URL: " and the URL with its query values masked. A URL that
// cannot be rebuilt comes back unchanged.
URL appendingParameters(const URL& url, const std::optional<HttpParameters>& parameters);

// Whether one of the URL's path components is exactly `component` (whole
// components, case-sensitive; host, query and fragment do not count).
bool hasPathComponent(const URL& url, std::string_view component);

// Hands the URL to the app that opens its scheme, when there is one;
// otherwise does nothing. Call on the main thread.
void open(const URL& url);

// Hands the URL to its app when it is an http or https address (a link
// from record data), otherwise does nothing. Call on the main thread.
void openWebURL(const URL& url);

namespace String {

// Opens the text as an address in the maps app (String::addressDirection);
// nothing for the empty text.
void openAddress(std::string_view text);
// Opens the web link the text holds (String::link), when it is an http or
// https address: links come from record data, and no other scheme (a
// script, a file, another app's) is opened from there. Otherwise nothing.
void openLink(std::string_view text);

}  // namespace String

// The opener `open` uses: the desktop's handlers unless another was set
// (tests set a recording one).
std::shared_ptr<URLOpener> sharedURLOpener();
void setSharedURLOpener(std::shared_ptr<URLOpener> opener);
