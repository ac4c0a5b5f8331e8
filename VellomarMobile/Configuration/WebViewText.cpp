#include "VellomarMobile/Configuration/WebViewText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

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

std::string lowercased(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The name of the tag that starts at `at` ("p" for both <p> and </p>), and
// whether it closes.
std::string tagName(const std::string& page, std::size_t at, bool& closing) {
  std::size_t start = at + 1;
  closing = start < page.size() && page[start] == '/';
  if (closing) ++start;
  std::size_t end = start;
  while (end < page.size() && std::isalnum(static_cast<unsigned char>(page[end]))) ++end;
  return lowercased(std::string_view(page).substr(start, end - start));
}

bool startsBlock(const std::string& name) {
  static constexpr std::array<std::string_view, 15> blocks = {
      "p",  "div", "br", "li", "ul", "ol",         "h1", "h2",
      "h3", "h4",  "h5", "h6", "tr", "blockquote", "hr"};
  return std::find(blocks.begin(), blocks.end(), name) != blocks.end();
}

// The page cut before each tag that starts or ends a block. A tag stays at
// the front of its block, so a styled block keeps its style; the text of a
// script or style element is never cut.
std::vector<Block> blocksOf(const std::string& page) {
  std::vector<Block> blocks(1);
  std::size_t from = 0;
  std::size_t at = page.find('<');
  while (at != std::string::npos) {
    bool closing = false;
    const std::string name = tagName(page, at, closing);
    if (!closing && (name == "script" || name == "style")) {
      const std::size_t end = lowercased(page.substr(at)).find("</" + name);
      if (end == std::string::npos) break;
      at = page.find('<', at + end + 1);
      continue;
    }
    if (startsBlock(name)) {
      blocks.back().html.append(page, from, at - from);
      blocks.push_back({.html = {}, .listItem = !closing && name == "li"});
      from = at;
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
