#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Net/TrustedCertificates.h"
#include "Platform/Net/URLError.h"

namespace platform_detail {

// One HTTP exchange (no redirect is followed here).
struct HTTPTransfer {
  std::string url;
  std::string method = "GET";
  std::vector<std::pair<std::string, std::string>> headers;
  std::optional<std::vector<std::uint8_t>> body;
  // Longest wait for the next bytes; the exchange times out after it.
  std::chrono::nanoseconds idleTimeout = std::chrono::seconds(60);
  // The exchange times out at this point whatever happens.
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  // The authorities to trust; none: the system's.
  std::shared_ptr<const TrustedCertificates> trustedCertificates;
};

struct HTTPTransferResult {
  std::optional<URLError::Code> error;  // set when the exchange failed
  std::string errorDetail;
  int statusCode = 0;
  std::string httpVersion;
  std::vector<std::pair<std::string, std::string>> headers;  // of the final response
  std::vector<std::uint8_t> body;
  std::string effectiveURL;
  // The resolved target of a redirect response's Location field.
  std::optional<std::string> redirectURL;
};

// The process's HTTP engine: one libcurl multi handle driven by one worker
// thread. Only http and https are fetched, and TLS peers are always
// verified. Completions run on the worker thread; a cancelled exchange
// completes nothing.
class CurlTransferEngine {
 public:
  using Completion = std::function<void(HTTPTransferResult)>;

  static CurlTransferEngine& shared();

  // Starts the exchange; returns its id.
  std::uint64_t start(HTTPTransfer transfer, Completion completion);
  // Stops the exchange if it is still running.
  void cancel(std::uint64_t id);

  ~CurlTransferEngine();
  CurlTransferEngine(const CurlTransferEngine&) = delete;
  CurlTransferEngine& operator=(const CurlTransferEngine&) = delete;

 private:
  CurlTransferEngine();
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform_detail
