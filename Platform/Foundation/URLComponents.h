#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/URL.h"

// One "name=value" pair of a query; an item without a value is written as
// the name alone.
struct URLQueryItem {
  std::string name;
  std::optional<std::string> value{};

  friend bool operator==(const URLQueryItem&, const URLQueryItem&) = default;
};

// The parts of a URL, to read or build one. A value type. Parts are kept
// escaped; the plain accessors decode and encode, the `percentEncoded` ones
// take and give the escaped text as it stands (a query the caller encoded
// itself is kept verbatim).
class URLComponents {
 public:
  URLComponents() = default;
  // None for text that URL::fromString refuses.
  static std::optional<URLComponents> fromString(std::string_view text);
  static URLComponents fromURL(const URL& url);

  std::optional<std::string> scheme() const { return scheme_; }
  void setScheme(std::optional<std::string> scheme) { scheme_ = std::move(scheme); }
  std::optional<std::string> user() const;
  void setUser(const std::optional<std::string>& user);
  std::optional<std::string> password() const;
  void setPassword(const std::optional<std::string>& password);
  std::optional<std::string> host() const;
  void setHost(const std::optional<std::string>& host);
  std::optional<std::string> percentEncodedHost() const { return host_; }
  void setPercentEncodedHost(std::optional<std::string> host) { host_ = std::move(host); }
  std::optional<int> port() const { return port_; }
  void setPort(std::optional<int> port) { port_ = port; }
  std::string path() const;
  void setPath(std::string_view path);
  const std::string& percentEncodedPath() const { return path_; }
  void setPercentEncodedPath(std::string path) { path_ = std::move(path); }
  std::optional<std::string> query() const;
  void setQuery(const std::optional<std::string>& query);
  std::optional<std::string> percentEncodedQuery() const { return query_; }
  void setPercentEncodedQuery(std::optional<std::string> query) { query_ = std::move(query); }
  std::optional<std::string> fragment() const;
  void setFragment(const std::optional<std::string>& fragment);
  std::optional<std::string> percentEncodedFragment() const { return fragment_; }
  void setPercentEncodedFragment(std::optional<std::string> f) { fragment_ = std::move(f); }

  // The query split at "&" and "=" and decoded; none without a query.
  std::optional<std::vector<URLQueryItem>> queryItems() const;
  // Writes the items escaping every character that could change the query's
  // meaning ("&", "=", "+", "#" included); none removes the query.
  void setQueryItems(const std::optional<std::vector<URLQueryItem>>& items);
  // The items with their escapes kept; set them already escaped.
  std::optional<std::vector<URLQueryItem>> percentEncodedQueryItems() const;
  void setPercentEncodedQueryItems(const std::optional<std::vector<URLQueryItem>>& items);

  // The URL of the parts; none when they do not form one (a path that does
  // not begin with "/" after a host, an invalid port or escape).
  std::optional<URL> url() const;
  std::optional<std::string> string() const;

  // The escaping `setQueryItems` applies to one name or value.
  static std::string percentEncodeQueryPart(std::string_view text);

  friend bool operator==(const URLComponents&, const URLComponents&) = default;

 private:
  std::optional<std::string> scheme_;
  std::optional<std::string> user_;
  std::optional<std::string> password_;
  std::optional<std::string> host_;
  std::optional<int> port_;
  std::string path_;
  std::optional<std::string> query_;
  std::optional<std::string> fragment_;
};
