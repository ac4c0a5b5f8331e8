#include "Platform/UI/Text/ParagraphsLayout.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "Platform/UI/NSParagraphStyle.h"

namespace {

using Key = NSAttributedString::Key;

// Paragraphs shaped for drawing that are kept beyond those drawn last: a
// few screens of them, so scrolling back and forth shapes none again.
constexpr std::size_t kKeptParagraphs = 256;

}  // namespace

struct ParagraphsLayout::Drawn {
  std::unordered_map<std::size_t, TextLayout> layouts;
};

ParagraphsLayout::ParagraphsLayout(NSAttributedString text, const TextLayout::Style& style)
    : text_(std::move(text)), style_(style), drawn_(std::make_unique<Drawn>()) {
  style_.numberOfLines = 0;
  // Between paragraphs lies the spacing between lines that one layout of
  // the whole would put there: the first character's paragraph style's.
  CGFloat spacing = 0;
  if (text_.length() > 0) {
    if (const auto* paragraph =
            NSAttributedString::get<NSParagraphStyle>(text_.attributes(0), Key::paragraphStyle)) {
      spacing = paragraph->lineSpacing;
    }
  }
  // The paragraphs' texts, taken in one walk over the text's runs: looking
  // each up by its range would walk the runs before it again.
  const std::u16string& units = text_.utf16();
  NSMutableAttributedString current;
  std::int64_t start = 0;
  const auto endParagraph = [&](std::int64_t end, const NSAttributedString::Attributes& feed) {
    // An empty paragraph is one line as high as the line feed that ends it
    // makes it: a space in that feed's style.
    texts_.push_back(end > start ? NSAttributedString(current) : NSAttributedString(" ", feed));
    paragraphs_.push_back({start, end - start, 0, 0});
    current = NSMutableAttributedString();
    start = end + 1;
  };
  NSAttributedString::Attributes last;
  text_.enumerateAttributes(
      NSRange{0, text_.length()},
      [&](const NSAttributedString::Attributes& attributes, NSRange run, bool&) {
        std::int64_t from = run.location;
        const std::int64_t to = run.location + run.length;
        for (std::int64_t at = from; at < to; ++at) {
          if (units[static_cast<std::size_t>(at)] != u'\n') continue;
          if (at > from) {
            current.append(
                NSAttributedString(utf8FromUTF16(units.substr(static_cast<std::size_t>(from),
                                                              static_cast<std::size_t>(at - from))),
                                   attributes));
          }
          endParagraph(at, attributes);
          from = at + 1;
        }
        if (to > from) {
          current.append(
              NSAttributedString(utf8FromUTF16(units.substr(static_cast<std::size_t>(from),
                                                            static_cast<std::size_t>(to - from))),
                                 attributes));
        }
        last = attributes;
      });
  endParagraph(text_.length(), last);

  CGFloat y = 0;
  for (std::size_t index = 0; index < paragraphs_.size(); ++index) {
    if (index > 0) y += spacing;
    const TextLayout layout(texts_[index], style_);
    paragraphs_[index].y = y;
    paragraphs_[index].height = layout.size().height;
    size_.width = std::max(size_.width, layout.size().width);
    y += paragraphs_[index].height;
  }
  size_.height = y;
}

ParagraphsLayout::~ParagraphsLayout() = default;
ParagraphsLayout::ParagraphsLayout(ParagraphsLayout&&) noexcept = default;
ParagraphsLayout& ParagraphsLayout::operator=(ParagraphsLayout&&) noexcept = default;

std::pair<std::size_t, std::size_t> ParagraphsLayout::paragraphsBetween(CGFloat top,
                                                                        CGFloat bottom) const {
  const auto first = std::partition_point(
      paragraphs_.begin(), paragraphs_.end(),
      [top](const Paragraph& paragraph) { return paragraph.y + paragraph.height <= top; });
  const auto last =
      std::partition_point(first, paragraphs_.end(),
                           [bottom](const Paragraph& paragraph) { return paragraph.y < bottom; });
  return {static_cast<std::size_t>(first - paragraphs_.begin()),
          static_cast<std::size_t>(last - paragraphs_.begin())};
}

const TextLayout& ParagraphsLayout::laidOut(std::size_t index) const {
  auto& layouts = drawn_->layouts;
  if (const auto kept = layouts.find(index); kept != layouts.end()) return kept->second;
  return layouts.emplace(index, TextLayout(texts_[index], style_)).first->second;
}

void ParagraphsLayout::draw(CGContext& context, CGPoint origin, const CGRect& visible) const {
  const auto [first, last] = paragraphsBetween(visible.minY(), visible.maxY());
  for (std::size_t index = first; index < last; ++index) {
    const Paragraph& paragraph = paragraphs_[index];
    laidOut(index).draw(context,
                        {origin.x, origin.y + paragraph.y, style_.width, paragraph.height});
  }
  auto& layouts = drawn_->layouts;
  if (layouts.size() > kKeptParagraphs + (last - first)) {
    std::erase_if(layouts, [first = first, last = last](const auto& kept) {
      return kept.first < first || kept.first >= last;
    });
  }
}

std::optional<std::int64_t> ParagraphsLayout::characterIndex(CGPoint point) const {
  const std::size_t first = paragraphsBetween(point.y, point.y).first;
  if (first >= paragraphs_.size()) return std::nullopt;
  const Paragraph& paragraph = paragraphs_[first];
  if (point.y < paragraph.y || paragraph.length == 0) return std::nullopt;
  const auto index = laidOut(first).characterIndex({point.x, point.y - paragraph.y}, style_.width);
  if (!index) return std::nullopt;
  return paragraph.start + *index;
}
