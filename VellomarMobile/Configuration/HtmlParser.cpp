#include "VellomarMobile/Configuration/HtmlParser.h"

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

}  // namespace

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
      break;
    case HtmlNode::Kind::text:
      attributedString.append(builder(node, styles_.empty() ? plain : styles_.back(), font));
      break;
    case HtmlNode::Kind::other:
      break;
  }
}

void HtmlParser::Visitor::tail(const HtmlNode& node, int /*depth*/) {
  if (node.kind() != HtmlNode::Kind::element || tags.empty()) return;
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
  const HtmlDocument document = HtmlDocument::parseBodyFragment(*html);
  Visitor visitor({}, font.value_or(defaultFont()),
                  [this](const HtmlNode& node, const RunStyle& style, const UIFont& baseFont) {
                    return attributedString(node, style, baseFont);
                  });
  HtmlDocument::traverse(
      document.body(), [&visitor](const HtmlNode& node, int depth) { visitor.head(node, depth); },
      [&visitor](const HtmlNode& node, int depth) { visitor.tail(node, depth); });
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
