/*
 * Keeps response bodies in memory by URL, within a byte limit. A map finds the entry and a list
 * orders the keys by last use; each entry holds its place in the list. The mutex guards both and
 * the byte count, which must change together.
 */
#include "Platform/Net/URLCache.h"

#include "Platform/Net/URLSessionTask.h"

namespace {

// A request without a URL has no key: lookups find nothing, and storing or removing does nothing.
std::optional<std::string> keyOf(const URLRequest& request) {
  if (!request.url) return std::nullopt;
  return request.url->absoluteString();
}

}  // namespace

URLCache::URLCache(std::size_t memoryCapacity, std::size_t diskCapacity)
    : memoryCapacity_(memoryCapacity), diskCapacity_(diskCapacity) {}

std::shared_ptr<URLCache> URLCache::shared() {
  static const auto cache = std::make_shared<URLCache>(4 * 1024 * 1024, 20 * 1024 * 1024);
  return cache;
}

std::optional<CachedURLResponse> URLCache::cachedResponse(const URLRequest& request) const {
  auto key = keyOf(request);
  if (!key) return std::nullopt;
  std::lock_guard lock(mutex_);
  auto found = entries_.find(*key);
  if (found == entries_.end()) return std::nullopt;
  // splice moves the node without invalidating the iterator kept in the entry.
  recency_.splice(recency_.begin(), recency_, found->second.recency);
  return found->second.response;
}

void URLCache::storeCachedResponse(const CachedURLResponse& cachedResponse,
                                   const URLRequest& request) {
  auto key = keyOf(request);
  // A body larger than the whole capacity is turned away before anything changes; stored, it would
  // push out every entry.
  if (!key || cachedResponse.data.count() > memoryCapacity_) return;
  std::lock_guard lock(mutex_);
  auto found = entries_.find(*key);
  if (found != entries_.end()) {
    usage_ -= found->second.response.data.count();
    recency_.erase(found->second.recency);
    entries_.erase(found);
  }
  recency_.push_front(*key);
  entries_.emplace(*key, Entry{cachedResponse, recency_.begin()});
  usage_ += cachedResponse.data.count();
  evict();
}

void URLCache::removeCachedResponse(const URLRequest& request) {
  auto key = keyOf(request);
  if (!key) return;
  std::lock_guard lock(mutex_);
  auto found = entries_.find(*key);
  if (found == entries_.end()) return;
  usage_ -= found->second.response.data.count();
  recency_.erase(found->second.recency);
  entries_.erase(found);
}

void URLCache::removeAllCachedResponses() {
  std::lock_guard lock(mutex_);
  entries_.clear();
  recency_.clear();
  usage_ = 0;
}

void URLCache::getCachedResponse(
    const std::shared_ptr<URLSessionDataTask>& dataTask,
    std::function<void(std::optional<CachedURLResponse>)> completionHandler) {
  auto request = dataTask ? dataTask->currentRequest() : std::nullopt;
  // The lock is free again by the time the handler runs, so it may call the cache.
  completionHandler(request ? cachedResponse(*request) : std::nullopt);
}

std::size_t URLCache::currentMemoryUsage() const {
  std::lock_guard lock(mutex_);
  return usage_;
}

// The caller holds the mutex. With a capacity of 10 and bodies of 4, 5 and a new 3, the usage of
// 12 drops the oldest and leaves 8.
void URLCache::evict() {
  while (usage_ > memoryCapacity_ && !recency_.empty()) {
    auto found = entries_.find(recency_.back());
    usage_ -= found->second.response.data.count();
    entries_.erase(found);
    recency_.pop_back();
  }
}
