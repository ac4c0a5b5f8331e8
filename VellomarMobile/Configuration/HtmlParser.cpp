#include "VellomarMobile/Configuration/HtmlParser.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

#include "Platform/Foundation/String.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Configuration/StringComponent.h"
#include "VellomarMobile/Configuration/UIColorHex.h"

namespace {

std::mutex defaultFontMutex;

// The font of a newly made plain label, worked out on first use.
UIFont& storedDefaultFont() {
  static UIFont font = std::make_shared<UILabel>()->font();
  return font;
}

// "span" or "a[href=https://example.com,target=_blank]".
std::string descriptor(const HtmlNode& element) {
  std::string result = element.tagName();
  const std::vector<HtmlAttribute> attributes = element.attributes();
  if (attributes.empty()) return result;
  result += '[';
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    if (i > 0) result += ',';
    result += attributes[i].name + "=" + attributes[i].value;
  }
  result += ']';
  return result;
}

// Elements that stand on lines of their own in a browser: their edges
// part words, though the text gets no line breaks.
bool isBlock(std::string_view tagName) {
  static constexpr std::array<std::string_view, 24> blocks = {
      "address", "article", "blockquote", "br",      "dd",    "div", "dl", "dt",
      "h1",      "h2",      "h3",         "h4",      "h5",    "h6",  "hr", "li",
      "ol",      "p",       "pre",        "section", "table", "td",  "tr", "ul"};
  return std::find(blocks.begin(), blocks.end(), tagName) != blocks.end();
}

// The text between a prefix of `dropped` characters and the closing "]".
std::string_view inner(std::string_view descriptor, std::size_t dropped) {
  return descriptor.substr(dropped, descriptor.size() - dropped - 1);
}

// The pieces of the text between the separators, empty pieces left out.
std::vector<std::string_view> pieces(std::string_view text, char separator) {
  std::vector<std::string_view> result;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) result.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

std::string_view trimmedBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

NSTextAlignment textAlignment(const std::optional<std::string>& value) {
  if (value == HtmlParser::Alignment::left) return NSTextAlignment::left;
  if (value == HtmlParser::Alignment::center) return NSTextAlignment::center;
  if (value == HtmlParser::Alignment::right) return NSTextAlignment::right;
  if (value == HtmlParser::Alignment::justified) return NSTextAlignment::justified;
  return NSTextAlignment::natural;
}

// Links from other users' text may only lead to a web page, a mail or a call.
std::optional<URL> safeLink(const std::string& href) {
  const std::optional<URL> url = URL::fromString(href);
  if (!url) return std::nullopt;
  const std::string scheme = lowercased(url->scheme().value_or(""));
  if (scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "tel") return url;
  return std::nullopt;
}

// The base font with exactly the given traits: bold and italic of its own are
// dropped first. A family that is not installed keeps the base font.
UIFont withSymbolicTraits(const UIFont& base, UIFont::Traits traits) {
  UIFont plain = base;
  if (base.isBold() || base.isItalic()) {
    if (base.familyName() == UIFont::kSystemFamily) {
      plain = UIFont::systemFont(base.pointSize(),
                                 base.isBold() ? UIFont::Weight::regular() : base.weight());
    } else {
      plain = UIFont::named(base.familyName(), base.pointSize()).value_or(base);
    }
  }
  return traits.rawValue == 0 ? plain : plain.withTraits(traits);
}

template <class Map>
std::optional<std::string> valueOf(const Map& map, std::string_view key) {
  const auto it = map.find(std::string(key));
  if (it == map.end()) return std::nullopt;
  return it->second;
}

// Guarding the parser (withoutFormattingAttributes).

bool isASCIILetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The white space that separates a tag's name and attributes.
bool isTagSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

bool startsWithFolded(std::string_view text, std::size_t at, std::string_view prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[at + i];
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != prefix[i]) return false;
  }
  return true;
}

// The elements whose content the parser reads as text up to their end tag.
bool hasRawText(std::string_view name) {
  static constexpr std::array<std::string_view, 8> names = {
      "script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes"};
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Formatting elements whose attributes the conversion never reads; em and
// strong only tell whether they have any.
bool isFormattingElement(std::string_view name) {
  static constexpr std::array<std::string_view, 13> names = {
      "b", "big", "code", "em", "font", "i", "nobr", "s", "small", "strike", "strong", "tt", "u"};
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A tag from its "<" on: its lower-case name, whether it has attributes
// (and which ones, as far as a font's matter), and where it ends (one past
// its ">", or npos when the text ends inside it). The attributes are read
// as a parser reads them, quoted values (which may hold ">") included.
struct ScannedTag {
  std::string name;
  bool hasAttributes = false;
  bool endsForeignContent = false;  // a font with color, face or size
  std::size_t end = std::string_view::npos;
};

ScannedTag scanTag(std::string_view html, std::size_t at) {
  ScannedTag tag;
  std::size_t i = at + 1;
  if (i < html.size() && html[i] == '/') ++i;
  const std::size_t nameStart = i;
  while (i < html.size() && !isTagSpace(html[i]) && html[i] != '/' && html[i] != '>') ++i;
  tag.name = lowercased(html.substr(nameStart, i - nameStart));
  while (i < html.size()) {
    const char c = html[i];
    if (c == '>') {
      tag.end = i + 1;
      return tag;
    }
    if (isTagSpace(c) || c == '/') {
      ++i;
      continue;
    }
    // An attribute: its name (a first "=" belongs to it), then its value.
    tag.hasAttributes = true;
    const std::size_t attributeStart = i++;
    while (i < html.size() && !isTagSpace(html[i]) && html[i] != '/' && html[i] != '>' &&
           html[i] != '=') {
      ++i;
    }
    const std::string attribute = lowercased(html.substr(attributeStart, i - attributeStart));
    if (attribute == "color" || attribute == "face" || attribute == "size") {
      tag.endsForeignContent = true;
    }
    while (i < html.size() && isTagSpace(html[i])) ++i;
    if (i >= html.size() || html[i] != '=') continue;
    ++i;
    while (i < html.size() && isTagSpace(html[i])) ++i;
    if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
      const std::size_t close = html.find(html[i], i + 1);
      if (close == std::string_view::npos) return tag;
      i = close + 1;
    } else {
      while (i < html.size() && !isTagSpace(html[i]) && html[i] != '>') ++i;
    }
  }
  return tag;
}

// Where a construct that runs to `terminator` ends: one past it, or the
// text's end.
std::size_t endAfter(std::string_view html, std::size_t from, std::string_view terminator) {
  const std::size_t found = html.find(terminator, from);
  return found == std::string_view::npos ? html.size() : found + terminator.size();
}

// Where the comment that starts at `at` ("<!--") ends: after "-->" or
// "--!>"; "<!-->" and "<!--->" end where they stand.
std::size_t commentEnd(std::string_view html, std::size_t at) {
  for (std::size_t dashes = html.find("--", at + 2); dashes != std::string_view::npos;
       dashes = html.find("--", dashes + 1)) {
    if (html.compare(dashes + 2, 1, ">") == 0) return dashes + 3;
    if (html.compare(dashes + 2, 2, "!>") == 0) return dashes + 4;
  }
  return html.size();
}

// Where the raw text of an element named `name` ends: at its end tag.
std::size_t rawTextEnd(std::string_view html, std::size_t from, std::string_view name) {
  for (std::size_t at = html.find("</", from); at != std::string_view::npos;
       at = html.find("</", at + 2)) {
    const std::size_t after = at + 2 + name.size();
    if (startsWithFolded(html, at + 2, name) && (after == html.size() || isTagSpace(html[after]) ||
                                                 html[after] == '/' || html[after] == '>')) {
      return at;
    }
  }
  return html.size();
}

}  // namespace

std::string HtmlParser::withoutFormattingAttributes(std::string_view html) {
  std::string result;
  result.reserve(html.size());
  std::size_t from = 0;  // the text from here on is not written yet
  std::size_t at = html.find('<');
  while (at != std::string_view::npos && at + 1 < html.size()) {
    std::size_t next = at + 1;
    const char after = html[at + 1];
    if (html.compare(at, 4, "<!--") == 0) {
      next = commentEnd(html, at);
    } else if (html.compare(at, 9, "<![CDATA[") == 0) {
      next = endAfter(html, at, "]]>");
    } else if (after == '!' || after == '?') {
      next = endAfter(html, at, ">");
    } else if (isASCIILetter(after) ||
               (after == '/' && at + 2 < html.size() && isASCIILetter(html[at + 2]))) {
      const ScannedTag tag = scanTag(html, at);
      if (tag.end == std::string_view::npos) break;  // the parser drops a tag cut short
      next = tag.end;
      if (after != '/') {
        if (tag.hasAttributes && isFormattingElement(tag.name)) {
          result.append(html.substr(from, at - from));
          result += '<';
          result += tag.name;
          if (tag.name == "em" || tag.name == "strong") result += " x";
          if (tag.name == "font" && tag.endsForeignContent) result += " color";
          result += '>';
          from = next;
        } else if (tag.name == "plaintext") {
          break;
        } else if (hasRawText(tag.name)) {
          next = rawTextEnd(html, next, tag.name);
        }
      }
    }
    at = next >= html.size() ? std::string_view::npos : html.find('<', next);
  }
  result.append(html.substr(from));
  return result;
}

HtmlParser::RunStyle HtmlParser::RunStyle::entering(const std::string& tag) const {
  RunStyle style = *this;
  if (tag == matchText(Tag::emphasized)) {
    style.traits = style.traits | UIFont::Traits::italic();
  } else if (tag == matchText(Tag::strong)) {
    style.traits = style.traits | UIFont::Traits::bold();
  }
  if (tag.starts_with(matchText(Tag::div))) {
    style.declarations =
        std::make_shared<const Declarations>(parseStyles(inner(tag, matchText(Tag::div).size())));
  } else if (tag.starts_with(matchText(Tag::span))) {
    style.declarations =
        std::make_shared<const Declarations>(parseStyles(inner(tag, matchText(Tag::span).size())));
  }
  if (tag.starts_with(matchText(Tag::link))) {
    style.link =
        std::make_shared<const Declarations>(parseLink(inner(tag, matchText(Tag::link).size())));
  }
  return style;
}

HtmlParser::Visitor::Visitor(std::vector<std::string> tags, UIFont font, Builder builder)
    : tags(std::move(tags)), font(std::move(font)), builder(std::move(builder)) {
  styles_.reserve(this->tags.size());
  RunStyle style;
  for (const std::string& tag : this->tags) styles_.push_back(style = style.entering(tag));
}

void HtmlParser::Visitor::head(const HtmlNode& node, int /*depth*/) {
  static const RunStyle plain;
  switch (node.kind()) {
    case HtmlNode::Kind::element:
      tags.push_back(descriptor(node));
      styles_.push_back((styles_.empty() ? plain : styles_.back()).entering(tags.back()));
      if (isBlock(node.tagName())) blockBoundary_ = true;
      break;
    case HtmlNode::Kind::text: {
      if (attributedString.length() >= enough) break;
      const NSAttributedString run = builder(node, styles_.empty() ? plain : styles_.back(), font);
      const std::string text = run.string();
      if (text.empty()) break;
      if (blockBoundary_ && !endsInSpace_ && text.front() != ' ') {
        // The space ends the text before it, so no link or emphasis grows.
        attributedString.append(
            NSAttributedString(" ", attributedString.attributes(attributedString.length() - 1)));
      }
      attributedString.append(run);
      blockBoundary_ = false;
      endsInSpace_ = text.back() == ' ';
      break;
    }
    case HtmlNode::Kind::other:
      break;
  }
}

void HtmlParser::Visitor::tail(const HtmlNode& node, int /*depth*/) {
  if (node.kind() != HtmlNode::Kind::element || tags.empty()) return;
  if (isBlock(node.tagName())) blockBoundary_ = true;
  tags.pop_back();
  styles_.pop_back();
}

std::string_view HtmlParser::matchText(Tag tag) {
  switch (tag) {
    case Tag::emphasized:
      return "em";
    case Tag::strong:
      return "strong";
    case Tag::div:
      return "div[style=";
    case Tag::span:
      return "span[style=";
    case Tag::link:
      return "a[";
  }
  return {};
}

UIFont HtmlParser::defaultFont() {
  std::lock_guard lock(defaultFontMutex);
  return storedDefaultFont();
}

void HtmlParser::setDefaultFont(const UIFont& font) {
  std::lock_guard lock(defaultFontMutex);
  storedDefaultFont() = font;
}

NSAttributedString HtmlParser::attributedString(const std::optional<std::string>& html,
                                                const std::optional<UIFont>& font) const {
  if (!html) return {};
  return converted(*html, font, std::numeric_limits<std::int64_t>::max());
}

NSAttributedString HtmlParser::leadingAttributedString(const std::optional<std::string>& html,
                                                       const std::optional<UIFont>& font,
                                                       std::int64_t length) const {
  if (!html) return {};
  // The fragment's first bytes, more of them until the part of their text
  // that the rest cannot change is long enough.
  for (std::size_t bytes = 4096; bytes < html->size(); bytes *= 4) {
    std::int64_t settled = 0;
    NSAttributedString text =
        converted(std::string_view(*html).substr(0, bytes), font, length, &settled);
    if (settled >= length) return text;
  }
  return converted(*html, font, length);
}

NSAttributedString HtmlParser::converted(std::string_view html, const std::optional<UIFont>& font,
                                         std::int64_t length, std::int64_t* settled) const {
  const HtmlDocument document = HtmlDocument::parseBodyFragment(withoutFormattingAttributes(html));
  Visitor visitor({}, font.value_or(defaultFont()),
                  [this](const HtmlNode& node, const RunStyle& style, const UIFont& baseFont) {
                    return attributedString(node, style, baseFont);
                  });
  visitor.enough = length;
  // Parsed as a stream, a fragment's beginning comes out as it does in the
  // whole but where the fragment is cut: a text node that ends it may end
  // otherwise (a character reference or a character cut short, more white
  // space), though not before its last space; and text that follows while
  // a table is open goes before the table (the parser moves there what
  // stands outside the table's cells). So the text is settled up to the
  // outermost table the fragment ends in, else up to the last space of the
  // text node it ends in (the space a block boundary puts before it aside).
  std::int64_t lastTextStart = 0, lastTextEnd = 0, beforeTable = 0;
  int openTables = 0;
  bool endsInText = false, endsInTable = false;
  const auto isTable = [](const HtmlNode& node) {
    return node.kind() == HtmlNode::Kind::element && node.tagName() == "table";
  };
  HtmlDocument::traverse(
      document.body(),
      [&](const HtmlNode& node, int depth) {
        endsInText = node.kind() == HtmlNode::Kind::text;
        if (isTable(node) && openTables++ == 0) beforeTable = visitor.attributedString.length();
        endsInTable = openTables > 0;
        if (endsInText) lastTextStart = visitor.attributedString.length();
        visitor.head(node, depth);
        if (endsInText) lastTextEnd = visitor.attributedString.length();
      },
      [&](const HtmlNode& node, int depth) {
        if (isTable(node)) --openTables;
        visitor.tail(node, depth);
      });
  if (!settled) return visitor.attributedString;
  *settled = visitor.attributedString.length();
  if (endsInTable) {
    *settled = beforeTable;
  } else if (endsInText) {
    const std::u16string& units = visitor.attributedString.utf16();
    *settled = lastTextStart;
    for (std::int64_t at = lastTextEnd - 1; at > lastTextStart; --at) {
      if (units[static_cast<std::size_t>(at)] == u' ') {
        *settled = at + 1;
        break;
      }
    }
  }
  if (*settled < visitor.attributedString.length()) {
    return visitor.attributedString.attributedSubstring(NSRange{0, *settled});
  }
  return visitor.attributedString;
}

NSAttributedString HtmlParser::attributedString(const HtmlNode& textNode, const RunStyle& style,
                                                const UIFont& font) const {
  static const Declarations none;
  const Declarations& styles = style.declarations ? *style.declarations : none;
  const Declarations& link = style.link ? *style.link : none;

  NSAttributedStringText component =
      NSAttributedStringText(textNode.text()).withFont(withSymbolicTraits(font, style.traits));

  const std::optional<std::string> decoration = valueOf(styles, Style::decoration);
  if (decoration == Decoration::lineThrough) {
    component = component.withStrikethrough(NSUnderlineStyle::single());
  } else if (decoration == Decoration::underline) {
    component = component.withUnderline(NSUnderlineStyle::single());
  }

  const std::optional<std::string> color = valueOf(styles, Style::color);
  component = component.withTextColor(color ? colorFromHex(*color) : std::nullopt);

  if (const auto href = valueOf(link, Style::link)) {
    if (const std::optional<URL> url = safeLink(*href)) component = component.withLink(*url);
  }

  component = component.withTextAlignment(textAlignment(valueOf(styles, Style::alignment)));
  return component.attributedString();
}

HtmlParser::Declarations HtmlParser::parseStyles(std::string_view styles) {
  Declarations declarations;
  for (std::string_view declaration : pieces(styles, ';')) {
    const std::vector<std::string_view> parts = pieces(declaration, ':');
    // A declaration without a name and a value gives nothing.
    if (parts.size() < 2) continue;
    declarations.insert_or_assign(std::string(trimmedBlanks(parts[0])),
                                  std::string(trimmedBlanks(parts[1])));
  }
  return declarations;
}

HtmlParser::Declarations HtmlParser::parseLink(std::string_view link) {
  Declarations attributes;
  for (std::string_view attribute : pieces(link, ',')) {
    const std::size_t equals = attribute.find('=');
    // An attribute without "=" gives nothing.
    if (equals == std::string_view::npos) continue;
    attributes.insert_or_assign(std::string(attribute.substr(0, equals)),
                                std::string(attribute.substr(equals + 1)));
  }
  return attributes;
}
