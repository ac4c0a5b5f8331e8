#include "Platform/UI/Text/TextLayoutCache.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Platform/UI/Render/RecentlyUsed.h"

namespace TextLayoutCache {

namespace {

// One text in one font size, and its layouts in the styles asked for, the
// newest last.
struct KeptText {
  struct Laid {
    TextLayout::Style style;
    std::shared_ptr<const TextLayout> layout;
  };
  NSAttributedString text;
  std::vector<Laid> layouts;

  const Laid* find(const TextLayout::Style& style) const {
    for (const Laid& laid : layouts) {
      if (laid.style == style) return &laid;
    }
    return nullptr;
  }
};

void mix(std::size_t& hash, std::size_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
}

std::size_t textHashOf(const NSAttributedString& text, const TextLayout::Style& style) {
  std::size_t hash = std::hash<std::u16string>()(text.utf16());
  mix(hash, std::hash<double>()(style.font.pointSize()));
  return hash;
}

// A layout made for the text in `style` from those kept of it: one measured
// at the width offered is drawn at the width it came to and with the lines
// it came to, and a wrapped one starts from the unbounded layout.
std::shared_ptr<const TextLayout> madeFromKept(const KeptText& kept,
                                               const TextLayout::Style& style) {
  for (const KeptText::Laid& laid : kept.layouts) {
    if (auto reused = laid.layout->reusedFor(style)) {
      return std::make_shared<const TextLayout>(std::move(*reused));
    }
  }
  if (style.width > 0) {
    TextLayout::Style unbounded = style;
    unbounded.width = 0;
    if (const KeptText::Laid* natural = kept.find(unbounded)) {
      return std::make_shared<const TextLayout>(natural->layout->wrappedTo(style.width));
    }
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<const TextLayout> layout(const NSAttributedString& text,
                                         const TextLayout::Style& style) {
  thread_local RecentlyUsedByHash<KeptText> kept(kTextsKept);
  const std::size_t hash = textHashOf(text, style);
  KeptText* found = kept.find(hash, [&](const KeptText& entry) { return entry.text == text; });
  if (!found) found = &kept.add(hash, KeptText{text, {}});
  if (const KeptText::Laid* laid = found->find(style)) return laid->layout;
  std::shared_ptr<const TextLayout> made = madeFromKept(*found, style);
  if (!made) made = std::make_shared<const TextLayout>(text, style);
  // A text shows in a few styles: measured, drawn, fitted to another width.
  constexpr std::size_t kStylesKept = 8;
  if (found->layouts.size() >= kStylesKept) found->layouts.erase(found->layouts.begin());
  found->layouts.push_back({style, made});
  return made;
}

std::shared_ptr<const TextLayout> Keeper::layout(const NSAttributedString& text,
                                                 const TextLayout::Style& style) {
  for (auto it = kept_.begin(); it != kept_.end(); ++it) {
    if (it->style == style && it->text == text) {
      std::rotate(it, it + 1, kept_.end());
      return kept_.back().layout;
    }
  }
  // A row's text measured, drawn and fitted: a few widths and line limits,
  // and a text that changed lately.
  constexpr std::size_t kKept = 4;
  if (kept_.size() >= kKept) kept_.erase(kept_.begin());
  kept_.push_back({text, style, TextLayoutCache::layout(text, style)});
  return kept_.back().layout;
}

namespace {

using Key = NSAttributedString::Key;

// A word's measure a point wide, in a font at a width and line breaking.
struct NarrowWord {
  std::u16string characters;
  UIFont font;
  CGFloat width;
  NSLineBreakMode mode;
  NarrowMeasure measure;
};

std::size_t narrowWordHash(const std::u16string& characters, const TextLayout::Style& style,
                           NSLineBreakMode mode) {
  std::size_t hash = std::hash<std::u16string>()(characters);
  mix(hash, std::hash<double>()(style.font.pointSize()));
  mix(hash, std::hash<double>()(style.width));
  mix(hash, static_cast<std::size_t>(mode));
  return hash;
}

// Only the font and the colour, with a paragraph style that leaves lines
// left-aligned, wrapped at words and without extra spacing.
bool plainForNarrowMeasure(const NSAttributedString& text, const TextLayout::Style& style) {
  if (style.alignment == NSTextAlignment::center || style.alignment == NSTextAlignment::right ||
      style.alignment == NSTextAlignment::justified) {
    return false;
  }
  // One paragraph style for all of it, or none: each word is laid out in
  // the whole text's.
  const auto* first =
      NSAttributedString::get<NSParagraphStyle>(text.attributes(0), Key::paragraphStyle);
  bool plain = true;
  text.enumerateAttributes(
      NSRange{0, text.length()}, [&](const NSAttributedString::Attributes& a, NSRange, bool& stop) {
        const auto* paragraph = NSAttributedString::get<NSParagraphStyle>(a, Key::paragraphStyle);
        plain = (!first && !paragraph) || (first && paragraph && *first == *paragraph);
        for (const auto& [key, value] : a) {
          if (key == Key::font) {
            plain = plain && std::get<UIFont>(value) == style.font;
          } else if (key == Key::paragraphStyle) {
            const auto& paragraph = std::get<NSParagraphStyle>(value);
            plain = plain && paragraph.lineSpacing == 0 && paragraph.lineHeightMultiple <= 0 &&
                    paragraph.lineBreakMode != NSLineBreakMode::byCharWrapping &&
                    paragraph.lineBreakMode != NSLineBreakMode::byClipping &&
                    (paragraph.alignment == NSTextAlignment::natural ||
                     paragraph.alignment == NSTextAlignment::left);
          } else if (key != Key::foregroundColor) {
            plain = false;
          }
        }
        stop = !plain;
      });
  return plain;
}

}  // namespace

std::optional<NarrowMeasure> narrowMeasure(const NSAttributedString& text,
                                           const TextLayout::Style& style) {
  if (style.width <= 0 || style.width > 1 || style.numberOfLines != 0 || text.length() == 0 ||
      style.lineBreakMode == NSLineBreakMode::byCharWrapping ||
      style.lineBreakMode == NSLineBreakMode::byClipping || !plainForNarrowMeasure(text, style)) {
    return std::nullopt;
  }
  const std::u16string& units = text.utf16();
  // Words from here on: a space at either end or beside another, a line
  // or paragraph separator, a tab or a right-to-left script lays out else.
  std::vector<NSRange> words;
  std::int64_t start = 0;
  for (std::int64_t i = 0; i <= text.length(); ++i) {
    const char16_t unit = i < text.length() ? units[static_cast<std::size_t>(i)] : u' ';
    if (unit == u' ') {
      if (i == start) return std::nullopt;
      words.push_back({start, i - start});
      start = i + 1;
    } else if (unit < u' ' || unit >= u'\u0590' || unit == u'\u00a0') {
      return std::nullopt;
    }
  }
  // The words' measures are kept apart from the layouts above: a word a
  // point wide is a layout of a line a character, used for its size alone.
  thread_local RecentlyUsedByHash<NarrowWord> words_(kNarrowWordsKept);
  const auto* own =
      NSAttributedString::get<NSParagraphStyle>(text.attributes(0), Key::paragraphStyle);
  const NSLineBreakMode mode = own ? own->lineBreakMode : style.lineBreakMode;
  NarrowMeasure measure;
  // Every line of one font is as high as the others, a space's too.
  CGFloat lineHeight = 0;
  for (const NSRange& word : words) {
    const std::u16string characters = units.substr(static_cast<std::size_t>(word.location),
                                                   static_cast<std::size_t>(word.length));
    const std::size_t hash = narrowWordHash(characters, style, mode);
    const NarrowWord* found = words_.find(hash, [&](const NarrowWord& kept) {
      return kept.characters == characters && kept.font == style.font &&
             kept.width == style.width && kept.mode == mode;
    });
    if (!found) {
      const TextLayout laidOut(text.attributedSubstring(word), style);
      if (laidOut.isTruncated() || laidOut.lineCount() < 1) return std::nullopt;
      found = &words_.add(hash, {characters, style.font, style.width, mode,
                                 NarrowMeasure{laidOut.size(), laidOut.lineCount()}});
    }
    const NarrowMeasure& wordMeasure = found->measure;
    if (lineHeight == 0) lineHeight = wordMeasure.size.height / wordMeasure.lineCount;
    if (wordMeasure.size.height != lineHeight * wordMeasure.lineCount) return std::nullopt;
    measure.size.width = std::max(measure.size.width, wordMeasure.size.width);
    measure.lineCount += wordMeasure.lineCount;
  }
  // Each space between words stands on a line of its own, of no width.
  measure.lineCount += static_cast<int>(words.size()) - 1;
  measure.size.height = lineHeight * measure.lineCount;
  return measure;
}

}  // namespace TextLayoutCache
