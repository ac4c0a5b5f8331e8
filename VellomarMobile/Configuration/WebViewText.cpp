#include "VellomarMobile/Configuration/WebViewText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <vector>

#include "Platform/Foundation/String.h"
#include "Platform/UI/UIFont.h"
#include "VellomarMobile/Configuration/HtmlParser.h"

namespace WebViewText {
namespace {

// One block of a page as a browser lays it out: its own line, a list item's
// with a bullet in front.
struct Block {
  std::string html;
  bool listItem = false;
};

// The name of the tag that starts at `at` ("p" for both <p> and </p>), in
// lower case, and whether it closes; `nameEnd` is where the name ends.
std::string tagName(const std::string& page, std::size_t at, bool& closing, std::size_t& nameEnd) {
  std::size_t start = at + 1;
  closing = start < page.size() && page[start] == '/';
  if (closing) ++start;
  std::size_t end = start;
  while (end < page.size() && std::isalnum(static_cast<unsigned char>(page[end]))) ++end;
  nameEnd = end;
  return lowercased(std::string_view(page).substr(start, end - start));
}

bool startsBlock(const std::string& name) {
  static constexpr std::array<std::string_view, 15> blocks = {
      "p",  "div", "br", "li", "ul", "ol",         "h1", "h2",
      "h3", "h4",  "h5", "h6", "tr", "blockquote", "hr"};
  return std::find(blocks.begin(), blocks.end(), name) != blocks.end();
}

// The tag the styled-text helpers know a browser's bold or italic tag by:
// they take emphasis by its semantic names and only without attributes
// (which change nothing of it). None for any other tag.
std::optional<std::string_view> emphasisName(const std::string& name) {
  if (name == "b" || name == "strong") return HtmlParser::matchText(HtmlParser::Tag::strong);
  if (name == "i" || name == "em") return HtmlParser::matchText(HtmlParser::Tag::emphasized);
  return std::nullopt;
}

// The page cut before each tag that starts or ends a block. A tag stays at
// the front of its block, so a styled block keeps its style; the text of a
// script or style element is never cut. The page is read once from front to
// back: its time is linear in its length.
std::vector<Block> blocksOf(const std::string& page) {
  std::vector<Block> blocks(1);
  // The bold and italic elements open where a block is cut, so that the
  // next block starts inside them again.
  int bold = 0, italic = 0;
  std::size_t from = 0;
  std::size_t at = page.find('<');
  while (at != std::string::npos) {
    bool closing = false;
    std::size_t nameEnd = at;
    const std::string name = tagName(page, at, closing, nameEnd);
    if (!closing && (name == "script" || name == "style")) {
      const std::size_t end = asciiCaseInsensitiveFind(page, "</" + name, nameEnd);
      if (end == std::string::npos) break;
      at = page.find('<', end + 1);
      continue;
    }
    if (startsBlock(name)) {
      blocks.back().html.append(page, from, at - from);
      blocks.push_back({.html = {}, .listItem = !closing && name == "li"});
      if (bold > 0) blocks.back().html = "<strong>";
      if (italic > 0) blocks.back().html += "<em>";
      from = at;
    } else if (const auto emphasis = emphasisName(name)) {
      // Written again bare, up to the tag's end; a tag cut short by the next
      // one is left as it stands.
      const std::size_t end = page.find_first_of("<>", nameEnd);
      if (end != std::string::npos && page[end] == '>') {
        Block& block = blocks.back();
        block.html.append(page, from, at - from);
        block.html += closing ? "</" : "<";
        block.html += *emphasis;
        block.html += '>';
        int& open = *emphasis == HtmlParser::matchText(HtmlParser::Tag::strong) ? bold : italic;
        open = closing ? std::max(open - 1, 0) : open + 1;
        from = end + 1;
        at = end;
      }
    }
    at = page.find('<', at + 1);
  }
  blocks.back().html.append(page, from, std::string::npos);
  return blocks;
}

bool isBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

std::string styleHeader() {
  return std::string("<style>body { font-family: \"") + UIFont::kSystemFamily +
         "\", -apple-system, sans-serif; margin:0; }</style>";
}

std::string htmlStringWithFormat(std::string_view html) {
  std::string page(viewportHeader);
  page += styleHeader();
  page += html;
  return page;
}

WKWebViewConfiguration::RenderedHTML renderedHTML(const std::string& page) {
  const std::string headers = std::string(viewportHeader) + styleHeader();
  const bool styled = page.starts_with(headers);
  const UIFont font = UIFont::systemFont(16);
  const HtmlParser parser;
  NSMutableAttributedString text;
  for (const auto& block : blocksOf(page)) {
    const NSAttributedString line = parser.attributedString(block.html, font);
    if (isBlank(line.string())) continue;
    if (text.length() > 0) text.append(NSAttributedString("\n", line.attributes(0)));
    if (block.listItem) text.append(NSAttributedString("\u2022 ", line.attributes(0)));
    text.append(line);
  }
  return {text, styled ? 0.0 : 8.0};
}

}  // namespace WebViewText
