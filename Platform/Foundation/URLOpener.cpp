/*
 * Lower-cases a URL's scheme and looks it up in a fixed set; a URL without a scheme, or with one
 * outside the set, is refused.
 */
#include "Platform/Foundation/URLOpener.h"

#include <algorithm>
#include <cctype>

std::optional<std::string> URLOpener::schemeOf(const URL& url) {
  auto scheme = url.scheme();
  if (!scheme) return std::nullopt;
  // tolower is undefined for negative values, so each character goes in as unsigned char.
  std::transform(scheme->begin(), scheme->end(), scheme->begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

const std::set<std::string>& URLOpener::allowedSchemes() {
  static const std::set<std::string> schemes = {
      "http",          "https",       "mailto",     "tel",     "sms",
      "zoomphonecall", "googlegmail", "ms-outlook", "message", "app-settings",
  };
  return schemes;
}

bool URLOpener::isAllowed(const URL& url) {
  auto scheme = schemeOf(url);
  return scheme && allowedSchemes().count(*scheme) > 0;
}
