#include "Platform/UI/Text/TextLayoutCache.h"

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>

namespace TextLayoutCache {

namespace {

// Enough for a few screens of rows.
constexpr std::size_t kKept = 256;

struct Entry {
  NSAttributedString text;
  TextLayout::Style style;
  std::size_t hash;
  std::shared_ptr<const TextLayout> layout;
};

bool sameStyle(const TextLayout::Style& a, const TextLayout::Style& b) {
  return a.width == b.width && a.numberOfLines == b.numberOfLines && a.font == b.font &&
         a.color == b.color && a.alignment == b.alignment && a.lineBreakMode == b.lineBreakMode;
}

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

// Most recently used first.
class Kept {
 public:
  std::shared_ptr<const TextLayout> find(const NSAttributedString& text,
                                         const TextLayout::Style& style, std::size_t hash) {
    const auto [first, last] = index_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
      const auto entry = it->second;
      if (sameStyle(entry->style, style) && entry->text == text) {
        entries_.splice(entries_.begin(), entries_, entry);
        return entry->layout;
      }
    }
    return nullptr;
  }

  void add(const NSAttributedString& text, const TextLayout::Style& style, std::size_t hash,
           std::shared_ptr<const TextLayout> layout) {
    if (entries_.size() >= kKept) {
      const auto oldest = std::prev(entries_.end());
      const auto [first, last] = index_.equal_range(oldest->hash);
      for (auto it = first; it != last; ++it) {
        if (it->second == oldest) {
          index_.erase(it);
          break;
        }
      }
      entries_.pop_back();
    }
    entries_.push_front({text, style, hash, std::move(layout)});
    index_.emplace(hash, entries_.begin());
  }

 private:
  std::list<Entry> entries_;
  std::unordered_multimap<std::size_t, std::list<Entry>::iterator> index_;
};

}  // namespace

std::shared_ptr<const TextLayout> layout(const NSAttributedString& text,
                                         const TextLayout::Style& style) {
  thread_local Kept kept;
  const std::size_t hash = hashOf(text, style);
  if (auto found = kept.find(text, style, hash)) return found;
  std::shared_ptr<const TextLayout> made;
  if (style.width > 0) {
    TextLayout::Style unbounded = style;
    unbounded.width = 0;
    if (const auto natural = kept.find(text, unbounded, hashOf(text, unbounded))) {
      made = std::make_shared<const TextLayout>(natural->wrappedTo(style.width));
    }
  }
  if (!made) made = std::make_shared<const TextLayout>(text, style);
  kept.add(text, style, hash, made);
  return made;
}

}  // namespace TextLayoutCache
