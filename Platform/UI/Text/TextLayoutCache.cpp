#include "Platform/UI/Text/TextLayoutCache.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>

#include "Platform/UI/Render/RecentlyUsed.h"

namespace TextLayoutCache {

namespace {

struct Entry {
  struct Kept {
    NSAttributedString text;
    TextLayout::Style style;
    std::shared_ptr<const TextLayout> layout;
  };
  std::size_t hash;
  // Of the text and its font alone: the layouts of one text at other
  // widths and line limits.
  std::size_t textHash;
  // Apart, so that entries move cheaply as the oldest leave.
  std::unique_ptr<const Kept> kept;

  // Bounded by their number alone.
  static std::size_t bytes() { return 0; }
};

void mix(std::size_t& hash, std::size_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
}

std::size_t textHashOf(const NSAttributedString& text, const TextLayout::Style& style) {
  std::size_t hash = std::hash<std::u16string>()(text.utf16());
  mix(hash, std::hash<double>()(style.font.pointSize()));
  return hash;
}

std::size_t hashOf(std::size_t textHash, const TextLayout::Style& style) {
  std::size_t hash = textHash;
  mix(hash, std::hash<double>()(style.width));
  mix(hash, static_cast<std::size_t>(style.numberOfLines));
  return hash;
}

std::shared_ptr<const TextLayout> find(RecentlyUsed<Entry>& kept, const NSAttributedString& text,
                                       const TextLayout::Style& style, std::size_t hash) {
  const Entry* found = kept.find([&](const Entry& entry) {
    return entry.hash == hash && entry.kept->style == style && entry.kept->text == text;
  });
  return found ? found->kept->layout : nullptr;
}

}  // namespace

std::shared_ptr<const TextLayout> layout(const NSAttributedString& text,
                                         const TextLayout::Style& style) {
  // Enough for a few screens of rows.
  thread_local RecentlyUsed<Entry> kept(256, std::numeric_limits<std::size_t>::max());
  const std::size_t textHash = textHashOf(text, style);
  const std::size_t hash = hashOf(textHash, style);
  if (auto found = find(kept, text, style, hash)) return found;
  std::shared_ptr<const TextLayout> made;
  // A text measured at the width offered is drawn at the width it came to
  // and with the lines it came to: the lines measured serve.
  kept.find([&](const Entry& entry) {
    if (entry.textHash != textHash || !(entry.kept->text == text)) return false;
    if (auto reused = entry.kept->layout->reusedFor(style)) {
      made = std::make_shared<const TextLayout>(std::move(*reused));
    }
    return made != nullptr;
  });
  if (!made && style.width > 0) {
    TextLayout::Style unbounded = style;
    unbounded.width = 0;
    if (const auto natural = find(kept, text, unbounded, hashOf(textHash, unbounded))) {
      made = std::make_shared<const TextLayout>(natural->wrappedTo(style.width));
    }
  }
  if (!made) made = std::make_shared<const TextLayout>(text, style);
  kept.add(
      Entry{hash, textHash, std::make_unique<const Entry::Kept>(Entry::Kept{text, style, made})});
  return made;
}

}  // namespace TextLayoutCache
