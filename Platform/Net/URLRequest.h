#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Foundation/Data.h"
#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/URL.h"

// A URL load request: URL, method, header fields, body, cache policy and
// time-out. A value type.
//
// Header names compare without regard to case; `setValue` replaces what a
// field held (keeping the first spelling of its name), `addValue` appends to
// it with ", ".
struct URLRequest {
  // The platform's cache policies, with their raw values.
  enum class CachePolicy : unsigned {
    useProtocolCachePolicy = 0,
    reloadIgnoringLocalCacheData = 1,
    returnCacheDataElseLoad = 2,
    returnCacheDataDontLoad = 3,
    reloadIgnoringLocalAndRemoteCacheData = 4,
    reloadRevalidatingCacheData = 5,
  };

  URLRequest() = default;
  explicit URLRequest(URL url, CachePolicy cachePolicy = CachePolicy::useProtocolCachePolicy,
                      TimeInterval timeoutInterval = 60)
      : url(std::move(url)), cachePolicy(cachePolicy), timeoutInterval(timeoutInterval) {}

  std::optional<URL> url;
  std::string httpMethod = "GET";
  std::optional<Data> httpBody;
  CachePolicy cachePolicy = CachePolicy::useProtocolCachePolicy;
  // Seconds a transfer may wait for more data before it times out.
  TimeInterval timeoutInterval = 60;

  std::optional<std::string> value(std::string_view forHTTPHeaderField) const;
  // Sets the field; none removes it.
  void setValue(std::optional<std::string> value, std::string_view forHTTPHeaderField);
  void addValue(std::string_view value, std::string_view toHTTPHeaderField);
  // The fields in the order they were first set.
  const std::vector<std::pair<std::string, std::string>>& allHTTPHeaderFields() const {
    return headerFields_;
  }

  bool operator==(const URLRequest&) const = default;

 private:
  std::vector<std::pair<std::string, std::string>> headerFields_;
};
