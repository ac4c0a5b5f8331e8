#include "VellomarMobile/Controllers/API/ImageCache.h"

#include <cmath>
#include <iterator>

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
    entry = found->second.image;
    // Found: the last to go.
    store_->useOrder.splice(store_->useOrder.end(), store_->useOrder, found->second.use);
  }
  return entry->isExpired() ? nullptr : entry->image;
}

void TemporaryImageCache::setImage(const std::string& key, std::shared_ptr<UIImage> image) {
  std::lock_guard lock(store_->mutex);
  Store& store = *store_;
  forget(store, key);
  if (!image) return;
  const std::int64_t bytes = cost(*image);
  if (store.costLimit > 0 && bytes > store.costLimit) return;
  store.useOrder.push_back(key);
  store.entries[key] = {
      .image = std::make_shared<const CachedImage>(std::move(image), store.clock(), store.clock),
      .cost = bytes,
      .use = std::prev(store.useOrder.end())};
  store.totalCost += bytes;
  const auto over = [&store] {
    return (store.countLimit > 0 &&
            static_cast<std::int64_t>(store.entries.size()) > store.countLimit) ||
           (store.costLimit > 0 && store.totalCost > store.costLimit);
  };
  while (over()) forget(store, store.useOrder.front());
}

void TemporaryImageCache::removeSingleObject(const std::string& key) {
  std::lock_guard lock(store_->mutex);
  forget(*store_, key);
}

void TemporaryImageCache::destroyCache() {
  std::lock_guard lock(store_->mutex);
  store_->entries.clear();
  store_->useOrder.clear();
  store_->totalCost = 0;
}

std::size_t TemporaryImageCache::count() const {
  std::lock_guard lock(store_->mutex);
  return store_->entries.size();
}

std::int64_t TemporaryImageCache::totalCost() const {
  std::lock_guard lock(store_->mutex);
  return store_->totalCost;
}

std::int64_t TemporaryImageCache::cost(const UIImage& image) {
  const CGSize points = image.size();
  const double pixels =
      std::ceil(points.width * image.scale()) * std::ceil(points.height * image.scale());
  return static_cast<std::int64_t>(pixels) * 4;
}

void TemporaryImageCache::forget(Store& store, const std::string& key) {
  const auto found = store.entries.find(key);
  if (found == store.entries.end()) return;
  store.totalCost -= found->second.cost;
  store.useOrder.erase(found->second.use);
  store.entries.erase(found);
}
