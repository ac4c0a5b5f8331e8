/*
 * Passes on only web addresses found in record text.
 */
#include "VellomarMobile/Controls/Detail/DetailCells/DetailLinks.h"

#include <optional>
#include <string>

#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Networking/URLHelpers.h"

namespace DetailLinks {

void openLink(std::string_view text) {
  if (const std::optional<URL> url = String::link(text)) openWebURL(*url);
}

void openWebURL(const URL& url) {
  const std::optional<std::string> scheme = url.scheme();
  // A URL without a scheme differs from both strings, so it is dropped here too.
  if (scheme != "http" && scheme != "https") return;
  open(url);
}

}  // namespace DetailLinks
