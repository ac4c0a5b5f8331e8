#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Foundation/URL.h"

// The metadata of a response. Reference types, held by std::shared_ptr; an
// HTTP load gives an HTTPURLResponse (`std::dynamic_pointer_cast` tells).
class URLResponse {
 public:
  URLResponse(std::optional<URL> url, std::optional<std::string> mimeType,
              std::int64_t expectedContentLength, std::optional<std::string> textEncodingName);
  virtual ~URLResponse() = default;

  const std::optional<URL>& url() const { return url_; }
  // The media type, lower case, without parameters ("application/json").
  const std::optional<std::string>& mimeType() const { return mimeType_; }
  // -1 when unknown.
  std::int64_t expectedContentLength() const { return expectedContentLength_; }
  const std::optional<std::string>& textEncodingName() const { return textEncodingName_; }

  // A diagnostic text for logs: URL, and for HTTP the status and header fields.
  virtual std::string debugDescription() const;

 private:
  std::optional<URL> url_;
  std::optional<std::string> mimeType_;
  std::int64_t expectedContentLength_;
  std::optional<std::string> textEncodingName_;
};

class HTTPURLResponse : public URLResponse {
 public:
  using HeaderFields = std::vector<std::pair<std::string, std::string>>;

  // MIME type, encoding and length come from the "Content-Type" and
  // "Content-Length" fields. Fields of the same name are joined with ", ".
  HTTPURLResponse(URL url, int statusCode, const HeaderFields& headerFields,
                  std::string httpVersion = "HTTP/1.1");

  int statusCode() const { return statusCode_; }
  const std::string& httpVersion() const { return httpVersion_; }
  // Every field once, in the order the response first named it.
  const HeaderFields& allHeaderFields() const { return headerFields_; }
  // Looked up without regard to case.
  std::optional<std::string> value(std::string_view forHTTPHeaderField) const;

  // "not found" for 404 and so on.
  static std::string localizedString(int forStatusCode);
  std::string debugDescription() const override;

 private:
  int statusCode_;
  std::string httpVersion_;
  HeaderFields headerFields_;
};
