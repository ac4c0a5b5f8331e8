#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Things kept for use again (blurred shadows, images at a device size, laid
// out text): the most recently used ones, up to a number of entries and a
// budget of bytes. The newest stays whatever its size, so that the next
// frame finds it again. An `Entry` tells the bytes it takes (`bytes()`, the
// same for as long as it is kept). Not for use by several threads at once.
template <class Entry>
class RecentlyUsed {
 public:
  RecentlyUsed(std::size_t capacity, std::size_t byteBudget)
      : capacity_(capacity), byteBudget_(byteBudget) {}

  // The first entry that `matches` accepts, marked as used now; none when
  // no entry matches.
  template <class Matches>
  Entry* find(Matches matches) {
    ++clock_;
    for (Kept& kept : entries_) {
      if (matches(kept.entry)) {
        kept.used = clock_;
        return &kept.entry;
      }
    }
    return nullptr;
  }

  // Keeps the entry; the least recently used go first while the entries
  // are more than their bounds allow.
  Entry& add(Entry entry) {
    bytes_ += entry.bytes();
    entries_.push_back(Kept{std::move(entry), ++clock_});
    while (entries_.size() > 1 && (entries_.size() > capacity_ || bytes_ > byteBudget_)) {
      auto oldest = std::min_element(entries_.begin(), entries_.end() - 1,
                                     [](const Kept& a, const Kept& b) { return a.used < b.used; });
      bytes_ -= oldest->entry.bytes();
      entries_.erase(oldest);
    }
    return entries_.back().entry;
  }

  // Lets go every entry that `gone` accepts.
  template <class Gone>
  void removeIf(Gone gone) {
    std::erase_if(entries_, [&](const Kept& kept) {
      if (!gone(kept.entry)) return false;
      bytes_ -= kept.entry.bytes();
      return true;
    });
  }

  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Kept {
    Entry entry;
    std::uint64_t used = 0;
  };

  std::size_t capacity_;
  std::size_t byteBudget_;
  std::vector<Kept> entries_;
  std::uint64_t clock_ = 0;
  std::size_t bytes_ = 0;
};
