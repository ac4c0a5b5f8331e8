/*
 * Keeps images in a map, with a list of keys in write order to decide what to evict. Writing,
 * removing and evicting go through forget, which keeps map and list holding the same keys, once
 * each. One mutex in the shared store guards both.
 */
#include "VellomarMobile/Controllers/API/ImageCache.h"

#include <algorithm>

TemporaryImageCache::TemporaryImageCache(std::int64_t costLimit, std::int64_t countLimit,
                                         std::function<Date()> clock)
    : store_(std::make_shared<Store>()) {
  store_->costLimit = costLimit;
  store_->countLimit = countLimit;
  store_->clock = std::move(clock);
}

std::shared_ptr<UIImage> TemporaryImageCache::image(const std::string& key) const {
  std::shared_ptr<const CachedImage> entry;
  {
    std::lock_guard lock(store_->mutex);
    auto found = store_->entries.find(key);
    if (found == store_->entries.end()) return nullptr;
    // Holding the entry keeps it alive after the lock is released, even if another thread removes
    // it.
    entry = found->second;
  }
  return entry->isExpired() ? nullptr : entry->image;
}

void TemporaryImageCache::setImage(const std::string& key, std::shared_ptr<UIImage> image) {
  std::lock_guard lock(store_->mutex);
  // Dropping the old entry first moves a rewritten key to the end of the order.
  forget(*store_, key);
  if (!image) return;
  // The clock runs under the lock, so it must not call back into this cache.
  store_->entries[key] =
      std::make_shared<const CachedImage>(std::move(image), store_->clock(), store_->clock);
  store_->writeOrder.push_back(key);
  // With a limit of 2, writing a, b, a, c evicts b. A limit of 0 or less turns eviction off.
  while (store_->countLimit > 0 &&
         static_cast<std::int64_t>(store_->entries.size()) > store_->countLimit) {
    forget(*store_, store_->writeOrder.front());
  }
}

void TemporaryImageCache::removeSingleObject(const std::string& key) {
  std::lock_guard lock(store_->mutex);
  forget(*store_, key);
}

void TemporaryImageCache::destroyCache() {
  std::lock_guard lock(store_->mutex);
  store_->entries.clear();
  store_->writeOrder.clear();
}

// Expired entries are counted too.
std::size_t TemporaryImageCache::count() const {
  std::lock_guard lock(store_->mutex);
  return store_->entries.size();
}

// The caller must hold the mutex. The key may refer to the list node erased last, so it must not
// be used after that.
void TemporaryImageCache::forget(Store& store, const std::string& key) {
  if (store.entries.erase(key) == 0) return;
  store.writeOrder.erase(std::find(store.writeOrder.begin(), store.writeOrder.end(), key));
}
