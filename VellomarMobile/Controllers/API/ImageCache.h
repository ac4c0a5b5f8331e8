#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Platform/Foundation/Date.h"
#include "Platform/UI/UIImage.h"

// Where loaded images are kept, keyed by the absolute string of their URL.
// Safe to use from several threads at once.
class ImageCache {
 public:
  virtual ~ImageCache() = default;
  // The image stored under the key, or null.
  virtual std::shared_ptr<UIImage> image(const std::string& key) const = 0;
  // Stores the image under the key; null removes the key.
  virtual void setImage(const std::string& key, std::shared_ptr<UIImage> image) = 0;
};

// An in-memory cache that forgets an image seven days after it was written.
// Copies share one store. The store holds at most `countLimit` entries and
// evicts the least recently written first; entries carry no cost, so the
// cost limit never evicts. Nothing is persisted.
class TemporaryImageCache final : public ImageCache {
 public:
  static constexpr double maxCachePeriod = 604800;  // seconds

  // One stored image and the moment it was written.
  class CachedImage {
   public:
    CachedImage(std::shared_ptr<UIImage> image, Date stamp, std::function<Date()> clock = Date::now)
        : image(std::move(image)), stamp(stamp), clock_(std::move(clock)) {}
    virtual ~CachedImage() = default;

    // More than `maxCachePeriod` seconds have passed since `stamp`.
    virtual bool isExpired() const { return clock_().timeIntervalSince(stamp) > maxCachePeriod; }

    const std::shared_ptr<UIImage> image;
    const Date stamp;

   private:
    std::function<Date()> clock_;
  };

  // `clock` gives the current moment (stamps and expiry).
  explicit TemporaryImageCache(std::int64_t costLimit = 52428800, std::int64_t countLimit = 100,
                               std::function<Date()> clock = Date::now);

  // None for a missing or expired entry; an expired entry stays stored.
  std::shared_ptr<UIImage> image(const std::string& key) const override;
  void setImage(const std::string& key, std::shared_ptr<UIImage> image) override;

  void removeSingleObject(const std::string& key);
  void destroyCache();

  std::int64_t totalCostLimit() const { return store_->costLimit; }
  std::int64_t countLimit() const { return store_->countLimit; }
  std::size_t count() const;

 private:
  struct Store {
    std::int64_t costLimit;
    std::int64_t countLimit;
    std::function<Date()> clock;
    mutable std::mutex mutex;
    std::map<std::string, std::shared_ptr<const CachedImage>> entries;
    std::list<std::string> writeOrder;  // oldest first
  };
  static void forget(Store& store, const std::string& key);

  std::shared_ptr<Store> store_;
};
