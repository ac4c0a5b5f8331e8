#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "Platform/Foundation/URL.h"

// The URL-loading system's error (domain "NSURLErrorDomain"): a code and the
// URL that failed. It is an exception type, so it travels as an Error.
class URLError : public std::runtime_error {
 public:
  enum class Code : int {
    unknown = -1,
    cancelled = -999,
    badURL = -1000,
    timedOut = -1001,
    unsupportedURL = -1002,
    cannotFindHost = -1003,
    cannotConnectToHost = -1004,
    networkConnectionLost = -1005,
    httpTooManyRedirects = -1007,
    resourceUnavailable = -1008,
    notConnectedToInternet = -1009,
    badServerResponse = -1011,
    cannotDecodeContentData = -1016,
    secureConnectionFailed = -1200,
    serverCertificateUntrusted = -1202,
  };
  static constexpr const char* errorDomain = "NSURLErrorDomain";

  explicit URLError(Code code, std::optional<URL> failingURL = std::nullopt,
                    std::string detail = {});

  Code code() const { return code_; }
  int errorCode() const { return static_cast<int>(code_); }
  const std::optional<URL>& failingURL() const { return failingURL_; }
  // The platform's text for the code ("The request timed out.").
  std::string localizedDescription() const;
  // What the transfer library reported, for logs (may be empty).
  const std::string& detail() const { return detail_; }

  bool operator==(const URLError& other) const {
    return code_ == other.code_ && failingURL_ == other.failingURL_;
  }

 private:
  Code code_;
  std::optional<URL> failingURL_;
  std::string detail_;
};
