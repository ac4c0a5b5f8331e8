// Looks for links in any free text as record notes are searched for them:
// the data detector's matches, the last web link and a video id. Each link
// found is a part of the text, whole characters, with an http or https
// address. Run with a cap on the input's length (scripts/fuzz.sh): the time
// is checked per input.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Platform/Foundation/NSRange.h"
#include "Platform/Foundation/NSRegularExpression.h"
#include "Platform/Foundation/String.h"
#include "Platform/Foundation/URL.h"
#include "Tests/Fuzz/FuzzSupport.h"
#include "VellomarMobile/Foundation/StringHelpers.h"

namespace {

bool isWebAddress(const std::optional<URL>& url) {
  if (!url || !url->scheme()) return false;
  return caseInsensitiveEquals(*url->scheme(), "http") ||
         caseInsensitiveEquals(*url->scheme(), "https");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fuzzsupport::text(data, size);
  static const NSDataDetector detector(NSTextCheckingResult::CheckingType::link);
  const NSRange whole = fullRange(text);
  const bool validText = isValidUTF8(text);
  for (const auto& match : detector.matches(text, whole)) {
    NSRange range = match.range();
    fuzzsupport::check(
        range.location >= 0 && range.length > 0 && range.upperBound() <= whole.upperBound(),
        "a link lies outside the text");
    if (validText) {
      fuzzsupport::check(substring(text, range).has_value(), "a link splits a character");
    }
    fuzzsupport::check(isWebAddress(match.url), "a link has no web address");
  }
  if (auto link = String::link(text)) {
    fuzzsupport::check(isWebAddress(link), "the last link is no web address");
  }
  (void)String::youtubeID(text);
  (void)String::locationDirection(text);
  return 0;
}
