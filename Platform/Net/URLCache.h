#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Platform/Foundation/Data.h"
#include "Platform/Net/URLRequest.h"
#include "Platform/Net/URLResponse.h"

class URLSessionDataTask;

// A response kept for later loads of the same URL.
struct CachedURLResponse {
  std::shared_ptr<URLResponse> response;
  Data data;
};

// The URL-loading cache. This stand-in keeps responses in memory only, up to
// `memoryCapacity` bytes of bodies, dropping the least recently used first;
// the disk capacity is recorded and nothing is written to disk. Responses are
// keyed by the request's URL. Thread-safe. Subclasses may override the
// lookups (a URL session asks `getCachedResponse(for:)`).
class URLCache {
 public:
  URLCache(std::size_t memoryCapacity, std::size_t diskCapacity);
  virtual ~URLCache() = default;
  URLCache(const URLCache&) = delete;
  URLCache& operator=(const URLCache&) = delete;

  // The cache of the default session configuration (4 MB).
  static std::shared_ptr<URLCache> shared();

  virtual std::optional<CachedURLResponse> cachedResponse(const URLRequest& request) const;
  virtual void storeCachedResponse(const CachedURLResponse& cachedResponse,
                                   const URLRequest& request);
  virtual void removeCachedResponse(const URLRequest& request);
  virtual void removeAllCachedResponses();
  // The lookup a session makes for a data task: by default the task's
  // current request's entry, handed to `completionHandler` on the calling
  // thread.
  virtual void getCachedResponse(
      const std::shared_ptr<URLSessionDataTask>& dataTask,
      std::function<void(std::optional<CachedURLResponse>)> completionHandler);

  std::size_t memoryCapacity() const { return memoryCapacity_; }
  std::size_t diskCapacity() const { return diskCapacity_; }
  std::size_t currentMemoryUsage() const;

 private:
  struct Entry {
    CachedURLResponse response;
    std::list<std::string>::iterator recency;
  };
  void evict();

  const std::size_t memoryCapacity_;
  const std::size_t diskCapacity_;
  mutable std::mutex mutex_;
  mutable std::list<std::string> recency_;  // most recently used first
  std::map<std::string, Entry> entries_;
  std::size_t usage_ = 0;
};
