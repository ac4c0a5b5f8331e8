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
  // Apart, so that entries move cheaply as the oldest leave.
  std::unique_ptr<const Kept> kept;

  // Bounded by their number alone.
  static std::size_t bytes() { return 0; }
};

std::size_t hashOf(const NSAttributedString& text, const TextLayout::Style& style) {
  std::size_t hash = std::hash<std::u16string>()(text.utf16());
  const auto mix = [&](std::size_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  };
  mix(std::hash<double>()(style.width));
  mix(static_cast<std::size_t>(style.numberOfLines));
  mix(std::hash<double>()(style.font.pointSize()));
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
  const std::size_t hash = hashOf(text, style);
  if (auto found = find(kept, text, style, hash)) return found;
  std::shared_ptr<const TextLayout> made;
  if (style.width > 0) {
    TextLayout::Style unbounded = style;
    unbounded.width = 0;
    if (const auto natural = find(kept, text, unbounded, hashOf(text, unbounded))) {
      made = std::make_shared<const TextLayout>(natural->wrappedTo(style.width));
    }
  }
  if (!made) made = std::make_shared<const TextLayout>(text, style);
  kept.add(Entry{hash, std::make_unique<const Entry::Kept>(Entry::Kept{text, style, made})});
  return made;
}

}  // namespace TextLayoutCache
