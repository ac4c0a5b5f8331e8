/*
 * Turns URL-loading error codes into text and builds the exception that carries them. The
 * constructor composes the full what() string once, from domain, number, description, URL and
 * detail, then stores the parts for the accessors, so callers can branch on the code and log the
 * text.
 */
#include "Platform/Net/URLError.h"

namespace {

// badURL and unsupportedURL give the same text, so only the code tells them apart.
std::string describe(URLError::Code code) {
  switch (code) {
    case URLError::Code::unknown:
      return "An unknown error occurred.";
    case URLError::Code::cancelled:
      return "cancelled";
    case URLError::Code::badURL:
      return "unsupported URL";
    case URLError::Code::timedOut:
      return "The request timed out.";
    case URLError::Code::unsupportedURL:
      return "unsupported URL";
    case URLError::Code::cannotFindHost:
      return "A server with the specified hostname could not be found.";
    case URLError::Code::cannotConnectToHost:
      return "Could not connect to the server.";
    case URLError::Code::networkConnectionLost:
      return "The network connection was lost.";
    case URLError::Code::httpTooManyRedirects:
      return "too many HTTP redirects";
    case URLError::Code::resourceUnavailable:
      return "The requested resource is not available.";
    case URLError::Code::notConnectedToInternet:
      return "The Internet connection appears to be offline.";
    case URLError::Code::badServerResponse:
      return "The server returned a bad response.";
    case URLError::Code::cannotDecodeContentData:
      return "The response could not be decoded.";
    case URLError::Code::secureConnectionFailed:
      return "An SSL error has occurred and a secure connection to the server cannot be made.";
    case URLError::Code::serverCertificateUntrusted:
      return "The certificate for this server is invalid.";
  }
  // Reached only for an integer cast to Code that matches no enumerator.
  return "An unknown error occurred.";
}

// Absent parts are left out: timedOut with no URL and the detail "x" gives "NSURLErrorDomain
// -1001: The request timed out. [x]".
std::string message(URLError::Code code, const std::optional<URL>& url, const std::string& detail) {
  std::string text = std::string(URLError::errorDomain) + " " +
                     std::to_string(static_cast<int>(code)) + ": " + describe(code);
  if (url) text += " (" + url->absoluteString() + ")";
  if (!detail.empty()) text += " [" + detail + "]";
  return text;
}

}  // namespace

// The base class is initialised first, so message() reads failingURL and detail before the members
// move from them.
URLError::URLError(Code code, std::optional<URL> failingURL, std::string detail)
    : std::runtime_error(message(code, failingURL, detail)),
      code_(code),
      failingURL_(std::move(failingURL)),
      detail_(std::move(detail)) {}

// Unlike what(), leaves out the domain, number, URL and detail.
std::string URLError::localizedDescription() const {
  return describe(code_);
}
