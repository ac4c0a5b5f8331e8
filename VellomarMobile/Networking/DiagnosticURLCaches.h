#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/Net/URLCache.h"

// URL caches that only report the lookups a session makes and never answer
// from storage: for watching what a session asks while debugging. No session
// of the app installs them. URLs are printed with their query values masked.

// Prints "API cache request for URL: ", the method, a blank and the URL, and
// "Request body length: " and the body's number of characters when the body
// reads as UTF-8 text.
class URLAPICache : public URLCache {
 public:
  using URLCache::URLCache;
  void getCachedResponse(
      const std::shared_ptr<URLSessionDataTask>& dataTask,
      std::function<void(std::optional<CachedURLResponse>)> completionHandler) override;
};

// Prints "Image cache request for URL: " and the URL.
class URLImageCache : public URLCache {
 public:
  using URLCache::URLCache;
  void getCachedResponse(
      const std::shared_ptr<URLSessionDataTask>& dataTask,
      std::function<void(std::optional<CachedURLResponse>)> completionHandler) override;
};
