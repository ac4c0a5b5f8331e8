// Turns any text into styled text as a record's HTML summary is turned into
// a label's text, and walks the runs of the result. Run with a cap on the
// input's length (scripts/fuzz.sh): the time is checked per input.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/UIFont.h"
#include "Tests/Fuzz/FuzzSupport.h"
#include "VellomarMobile/Configuration/HtmlParser.h"
#include "VellomarMobile/Configuration/WebViewText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string html(fuzzsupport::text(data, size));
  static const UIFont font = UIFont::systemFont(15);
  NSAttributedString text = HtmlParser().attributedString(html, font);
  std::int64_t covered = 0;
  text.enumerateAttributes(
      NSRange{0, text.length()}, [&](const NSAttributedString::Attributes&, NSRange range, bool&) {
        fuzzsupport::check(range.location == covered, "the runs of a styled text leave a gap");
        covered += range.length;
      });
  fuzzsupport::check(covered == text.length(), "the runs do not cover the styled text");
  (void)text.string();
  (void)WebViewText::htmlStringWithFormat(html);
  return 0;
}
