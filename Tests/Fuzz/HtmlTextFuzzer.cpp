// Turns any text into styled text as a record's HTML summary is turned into
// a label's text, and walks the runs of the result; then draws it as the
// web views draw a page, with the app's renderer (with and without the
// summary's headers) and without one, and lays the page out as a web view
// on a phone does, a paragraph at a time. Run with a cap on the input's
// length (scripts/fuzz.sh): the time is checked per input.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/Text/ParagraphsLayout.h"
#include "Platform/UI/UIFont.h"
#include "Platform/WebKit/WKWebView.h"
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
  const std::string page = WebViewText::htmlStringWithFormat(html);
  for (const std::string* drawn : std::initializer_list<const std::string*>{&html, &page}) {
    const auto rendered = WebViewText::renderedHTML(*drawn);
    fuzzsupport::check(rendered.text.length() <= static_cast<std::int64_t>(drawn->size()) * 4 + 8,
                       "a page draws more text than it holds");
    TextLayout::Style style;
    style.font = font;
    style.lineBreakMode = NSLineBreakMode::byWordWrapping;
    style.width = 374;
    const ParagraphsLayout layout(rendered.text, style);
    fuzzsupport::check(layout.size().height >= 0 && layout.size().width <= 374 + 1,
                       "a page is laid out wider than the view");
    (void)layout.characterIndex({10, layout.size().height / 2});
  }
  const auto plain = WKWebViewConfiguration::plainTextRendering(html);
  fuzzsupport::check(plain.text.length() <= static_cast<std::int64_t>(html.size()),
                     "a page's plain text is longer than the page");
  return 0;
}
