#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "Platform/Net/URLCache.h"
#include "Platform/Net/URLRequest.h"

// The settings of a URL session; the session keeps a copy. A value type.
struct URLSessionConfiguration {
  // Persistent settings: the shared URL cache.
  static URLSessionConfiguration defaultConfiguration();
  // Nothing outlives the session: a URL cache of its own, in memory.
  static URLSessionConfiguration ephemeral();

  // Applies to requests that keep the protocol's policy.
  URLRequest::CachePolicy requestCachePolicy = URLRequest::CachePolicy::useProtocolCachePolicy;
  // Longest wait for more data of a transfer (a request's own, shorter
  // `timeoutInterval` wins).
  TimeInterval timeoutIntervalForRequest = 60;
  // Longest time a whole load may take, redirects included.
  TimeInterval timeoutIntervalForResource = 7 * 24 * 3600;
  // Sent with every request that does not set the field itself.
  std::vector<std::pair<std::string, std::string>> httpAdditionalHeaders;
  std::shared_ptr<URLCache> urlCache;

  // A PEM file of certificate authorities trusted in addition to the
  // system's (for a local test service). Peers are verified either way.
  // Both configurations start with the file named by the environment
  // variable VELLOMAR_EXTRA_CA_FILE, if set.
  std::optional<std::string> additionalTrustedCertificatesFile;

  bool isEphemeral() const { return ephemeral_; }

 private:
  bool ephemeral_ = false;
};
