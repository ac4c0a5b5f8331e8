/*
 * Builds request URLs with encoded query parameters and opens URLs through one replaceable opener
 * shared by the process. The text helpers parse first and then go through open or openWebURL,
 * which fetch the current opener under a lock.
 */
#include "VellomarMobile/Networking/URLHelpers.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Foundation/URLComponents.h"
#include "Platform/Foundation/URLOpener.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Networking/NetworkDiagnostics.h"

namespace {

// A query value: percent-encoded, with whatever non-ASCII letters or digits
// the encoding keeps escaped as UTF-8 too, so the URL stays valid.
std::string queryValue(const std::string& value) {
  // ASCII bytes pass through, others become "%XX": a kept "é" (bytes C3 A9) turns into "%C3%A9".
  // The byte must be unsigned, or the comparison and the hex format would see negative values.
  std::string encoded;
  for (unsigned char byte : String::percentEncoded(value)) {
    if (byte < 0x80) {
      encoded += static_cast<char>(byte);
    } else {
      // Room for the percent sign, two hex digits and the terminating null.
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", byte);
      encoded += escape;
    }
  }
  return encoded;
}

std::mutex& openerMutex() {
  static std::mutex mutex;
  return mutex;
}

// Returns a reference to the shared pointer itself, so callers must hold openerMutex() while they
// use it.
std::shared_ptr<URLOpener>& storedOpener() {
  static std::shared_ptr<URLOpener> opener = std::make_shared<XdgURLOpener>();
  return opener;
}

}  // namespace

URL appendingParameters(const URL& url, const std::optional<HttpParameters>& parameters) {
  URLComponents components = URLComponents::fromURL(url);
  // Parameters already in the URL come first and keep their encoding; encoding them again would
  // turn "%20" into "%2520". Only the new values go through queryValue, so new names must already
  // be valid in a query.
  std::vector<URLQueryItem> items =
      components.percentEncodedQueryItems().value_or(std::vector<URLQueryItem>{});
  if (parameters) {
    for (const auto& [name, value] : *parameters) items.push_back({name, queryValue(value)});
  }
  std::string query;
  for (const URLQueryItem& item : items) {
    if (!query.empty()) query += "&";
    // A parameter without a value gains an equals sign: "?a" plus b=1 gives "?a=&b=1".
    query += item.name + "=" + item.value.value_or("");
  }
  components.setPercentEncodedQuery(query);
  // Falls back to the URL as given, without the new parameters, when the components form no valid
  // URL.
  URL result = components.url().value_or(url);
  printNetworkDiagnostic("URL: " + diagnosticText(result));
  return result;
}

// Compares whole components, case-sensitively: "/documents/12" contains "documents" but not
// "document".
bool hasPathComponent(const URL& url, std::string_view component) {
  std::vector<std::string> components = url.pathComponents();
  return std::find(components.begin(), components.end(), component) != components.end();
}

void open(const URL& url) {
  // Holding a copy keeps the opener alive if it is replaced meanwhile, and the mutex is already
  // released when the opener runs.
  std::shared_ptr<URLOpener> opener = sharedURLOpener();
  if (opener->canOpenURL(url)) opener->open(url);
}

void openWebURL(const URL& url) {
  // Schemes compare in either case ("HTTPS://" is a web address too).
  const std::optional<std::string> scheme = URLOpener::schemeOf(url);
  // A URL without a scheme compares unequal to both and is ignored as well.
  if (scheme != "http" && scheme != "https") return;
  open(url);
}

namespace String {

// Empty text, or text that gives no URL, does nothing.
void openAddress(std::string_view text) {
  if (text.empty()) return;
  if (auto url = URL::fromString(addressDirection(text))) open(*url);
}

void openLink(std::string_view text) {
  if (const std::optional<URL> url = link(text)) openWebURL(*url);
}

}  // namespace String

std::shared_ptr<URLOpener> sharedURLOpener() {
  std::lock_guard lock(openerMutex());
  return storedOpener();
}

// The opener must not be null, since open dereferences it unchecked.
void setSharedURLOpener(std::shared_ptr<URLOpener> opener) {
  std::lock_guard lock(openerMutex());
  storedOpener() = std::move(opener);
}
