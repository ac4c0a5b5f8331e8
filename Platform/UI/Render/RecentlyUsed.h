#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <unordered_map>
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

// The most recently used of many things, each found by a hash of what it
// is: a look-up costs the few entries of its hash, not a walk of them all,
// so it can keep many (the texts of several screens of rows). Bounded by
// the number of entries alone. Not for use by several threads at once.
template <class Entry>
class RecentlyUsedByHash {
 public:
  explicit RecentlyUsedByHash(std::size_t capacity) : capacity_(capacity) {}

  // The entry of `hash` that `matches` accepts, marked as used now; none
  // when no entry matches.
  template <class Matches>
  Entry* find(std::size_t hash, Matches matches) {
    const auto [first, last] = index_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
      if (!matches(it->second->entry)) continue;
      entries_.splice(entries_.end(), entries_, it->second);
      return &it->second->entry;
    }
    return nullptr;
  }

  // Keeps the entry under `hash`; the least recently used goes while the
  // entries are more than the capacity.
  Entry& add(std::size_t hash, Entry entry) {
    entries_.push_back(Kept{hash, std::move(entry)});
    index_.emplace(hash, std::prev(entries_.end()));
    while (entries_.size() > std::max<std::size_t>(capacity_, 1)) {
      const auto oldest = entries_.begin();
      const auto [first, last] = index_.equal_range(oldest->hash);
      for (auto it = first; it != last; ++it) {
        if (it->second == oldest) {
          index_.erase(it);
          break;
        }
      }
      entries_.erase(oldest);
    }
    return entries_.back().entry;
  }

  std::size_t size() const { return entries_.size(); }

 private:
  struct Kept {
    std::size_t hash;
    Entry entry;
  };
  using Entries = std::list<Kept>;

  std::size_t capacity_;
  // Oldest first.
  Entries entries_;
  std::unordered_multimap<std::size_t, typename Entries::iterator> index_;
};
