#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct URLQueryItem;

// A URL or URL reference (RFC 3986), kept as the text it was made from.
// A value type.
//
// `fromString` accepts only ASCII text made of the characters a URL may hold,
// with well-formed "%XX" escapes and a numeric port: anything else (spaces,
// letters with accents, "http://a b") gives none, as does the empty text.
// Parts read back percent-decoded, except `query` and `fragment`, which keep
// their escapes.
class URL {
 public:
  static std::optional<URL> fromString(std::string_view text);
  // The reference resolved against a base ("../b" against "http://h/a/c").
  static std::optional<URL> fromString(std::string_view text, const URL& relativeTo);
  // A file URL for an absolute or relative (to the working directory) path;
  // a directory URL ends in "/". The path's bytes are kept, text or not: a
  // file URL's path and components give them back (stringDecodingUTF8 makes
  // a name that is no text one to show).
  static URL fileURLWithPath(std::string_view path, bool isDirectory = false);

  const std::string& absoluteString() const { return text_; }
  std::optional<std::string> scheme() const;
  std::optional<std::string> user() const;
  std::optional<std::string> password() const;
  // Without the brackets of an IPv6 address.
  std::optional<std::string> host() const;
  std::optional<int> port() const;
  // The decoded path (a file URL's as the bytes it was made from); "" when
  // the URL has none.
  std::string path() const;
  std::optional<std::string> query() const;
  std::optional<std::string> fragment() const;

  // "/", then each segment: "/a/b/" gives ["/", "a", "b"].
  std::vector<std::string> pathComponents() const;
  // The last segment ("" for none; "/" for the root).
  std::string lastPathComponent() const;
  // The text after the last "." of the last segment ("" for none).
  std::string pathExtension() const;
  bool hasDirectoryPath() const;
  bool isFileURL() const;

  // The component added to the path, escaped where a path needs it; a "/"
  // inside the component stays a separator.
  URL appendingPathComponent(std::string_view component, bool isDirectory = false) const;
  URL appendingPathExtension(std::string_view extension) const;
  URL deletingLastPathComponent() const;
  URL deletingPathExtension() const;
  // The items added after any existing query, each name and value escaped
  // as URLComponents::setQueryItems escapes them.
  URL appendingQueryItems(const std::vector<URLQueryItem>& items) const;

  friend bool operator==(const URL& a, const URL& b) { return a.text_ == b.text_; }
  friend std::strong_ordering operator<=>(const URL& a, const URL& b) {
    return a.text_ <=> b.text_;
  }

 private:
  friend class URLComponents;
  struct Parts {
    std::optional<std::string> scheme;
    std::optional<std::string> authority;  // everything between "//" and the path
    std::optional<std::string> userInfo;
    std::optional<std::string> host;  // escaped, brackets kept
    std::optional<std::string> port;
    std::string path;  // escaped
    std::optional<std::string> query;
    std::optional<std::string> fragment;
  };
  static std::optional<Parts> parse(std::string_view text);
  // A part of the path decoded: a file URL's to its bytes, whatever they
  // make; any other's as text (as it stands when it does not decode).
  std::string decodedPath(std::string_view part) const;
  static std::string compose(const Parts& parts);
  URL(std::string text, Parts parts) : text_(std::move(text)), parts_(std::move(parts)) {}
  URL withPath(std::string path) const;

  std::string text_;
  Parts parts_;
};

template <>
struct std::hash<URL> {
  std::size_t operator()(const URL& url) const noexcept {
    return std::hash<std::string>()(url.absoluteString());
  }
};
