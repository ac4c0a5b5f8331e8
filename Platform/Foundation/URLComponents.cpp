/*
 * Holds the parts of a URL in escaped form so that they can be read, replaced and joined again.
 * The plain setters encode and the plain getters decode, while query items are split before
 * decoding and escaped before joining. Setters do not check whether the parts fit together; string
 * does that when it joins them, finally by running the result through URL::fromString, and url
 * builds on string.
 */
#include "Platform/Foundation/URLComponents.h"

#include "Platform/Foundation/CharacterSet.h"
#include "Platform/Foundation/String.h"

namespace {

std::optional<std::string> decodedOptional(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return removingPercentEncoding(*text).value_or(*text);
}

// None stays none, which removes the part. Text that cannot be encoded becomes an empty part
// instead, which is still present.
std::optional<std::string> encodedOptional(const std::optional<std::string>& text,
                                           const CharacterSet& allowed) {
  if (!text) return std::nullopt;
  return addingPercentEncoding(*text, allowed).value_or(std::string());
}

// Splits first and decodes after, so an escaped "&" or "=" stays inside its item. Only the first
// "=" separates: "a=1&b&c=x=y" gives a with "1", b without a value and c with "x=y".
std::vector<URLQueryItem> splitQuery(const std::string& query, bool decode) {
  std::vector<URLQueryItem> items;
  if (query.empty()) return items;
  auto part = [&](std::string_view text) {
    return decode ? removingPercentEncoding(text).value_or(std::string(text)) : std::string(text);
  };
  for (const auto& pair : componentsSeparatedBy(query, "&")) {
    auto equals = pair.find('=');
    if (equals == std::string::npos) {
      items.push_back({part(pair), std::nullopt});
    } else {
      items.push_back({part(std::string_view(pair).substr(0, equals)),
                       part(std::string_view(pair).substr(equals + 1))});
    }
  }
  return items;
}

}  // namespace

std::optional<URLComponents> URLComponents::fromString(std::string_view text) {
  auto url = URL::fromString(text);
  if (!url) return std::nullopt;
  return fromURL(*url);
}

URLComponents URLComponents::fromURL(const URL& url) {
  const URL::Parts& parts = url.parts_;
  URLComponents components;
  components.scheme_ = parts.scheme;
  if (parts.userInfo) {
    auto colon = parts.userInfo->find(':');
    // Without a colon the position is npos, so the whole text is the user and the password stays
    // none.
    components.user_ = parts.userInfo->substr(0, colon);
    if (colon != std::string::npos) components.password_ = parts.userInfo->substr(colon + 1);
  }
  components.host_ = parts.host;
  components.port_ = url.port();
  components.path_ = parts.path;
  components.query_ = parts.query;
  components.fragment_ = parts.fragment;
  return components;
}

std::optional<std::string> URLComponents::user() const {
  return decodedOptional(user_);
}
void URLComponents::setUser(const std::optional<std::string>& user) {
  user_ = encodedOptional(user, CharacterSet::urlUserAllowed());
}

std::optional<std::string> URLComponents::password() const {
  return decodedOptional(password_);
}
void URLComponents::setPassword(const std::optional<std::string>& password) {
  password_ = encodedOptional(password, CharacterSet::urlPasswordAllowed());
}

std::optional<std::string> URLComponents::host() const {
  if (host_ && host_->starts_with('[') && host_->ends_with(']')) {
    // An address in brackets is returned without decoding.
    return host_->substr(1, host_->size() - 2);
  }
  return decodedOptional(host_);
}

void URLComponents::setHost(const std::optional<std::string>& host) {
  // A colon marks an IPv6 address, given without brackets as host returns it: "::1" is stored as
  // "[::1]". Any other host is percent-encoded.
  if (host && host->find(':') != std::string::npos) {
    host_ = "[" + *host + "]";
    return;
  }
  host_ = encodedOptional(host, CharacterSet::urlHostAllowed());
}

std::string URLComponents::path() const {
  return removingPercentEncoding(path_).value_or(path_);
}

void URLComponents::setPath(std::string_view path) {
  path_ = addingPercentEncoding(path, CharacterSet::urlPathAllowed()).value_or(std::string());
}

// Decodes the query as a whole, so "a=x%26y" reads as "a=x&y" and the escaped "&" looks like a
// separator. Use queryItems to keep them apart.
std::optional<std::string> URLComponents::query() const {
  return decodedOptional(query_);
}
void URLComponents::setQuery(const std::optional<std::string>& query) {
  query_ = encodedOptional(query, CharacterSet::urlQueryAllowed());
}

std::optional<std::string> URLComponents::fragment() const {
  return decodedOptional(fragment_);
}
void URLComponents::setFragment(const std::optional<std::string>& fragment) {
  fragment_ = encodedOptional(fragment, CharacterSet::urlFragmentAllowed());
}

std::optional<std::vector<URLQueryItem>> URLComponents::queryItems() const {
  if (!query_) return std::nullopt;
  return splitQuery(*query_, true);
}

// An empty list differs from none: it leaves an empty query, written as a bare "?", while none
// removes the query.
void URLComponents::setQueryItems(const std::optional<std::vector<URLQueryItem>>& items) {
  if (!items) {
    query_ = std::nullopt;
    return;
  }
  std::vector<URLQueryItem> encoded;
  for (const auto& item : *items) {
    encoded.push_back(
        {percentEncodeQueryPart(item.name),
         item.value ? std::optional(percentEncodeQueryPart(*item.value)) : std::nullopt});
  }
  setPercentEncodedQueryItems(encoded);
}

std::optional<std::vector<URLQueryItem>> URLComponents::percentEncodedQueryItems() const {
  if (!query_) return std::nullopt;
  return splitQuery(*query_, false);
}

// Joins names and values verbatim, so a raw "&" or "=" in a name would change how the items split
// when read back.
void URLComponents::setPercentEncodedQueryItems(
    const std::optional<std::vector<URLQueryItem>>& items) {
  if (!items) {
    query_ = std::nullopt;
    return;
  }
  std::string query;
  for (const auto& item : *items) {
    if (!query.empty()) query += '&';
    query += item.name;
    if (item.value) query += "=" + *item.value;
  }
  query_ = std::move(query);
}

std::optional<std::string> URLComponents::string() const {
  // Any one of these parts calls for "//", even with no host set.
  bool hasAuthority = host_ || user_ || password_ || port_;
  // Without the slash, host "h" and path "a" would join into the host "ha".
  if (hasAuthority && !path_.empty() && !path_.starts_with('/')) return std::nullopt;
  // A path beginning with "//" would be read back as an authority.
  if (!hasAuthority && path_.starts_with("//")) return std::nullopt;
  // Nor may a relative path's first segment read as a scheme.
  if (!scheme_ && !hasAuthority &&
      path_.substr(0, path_.find('/')).find(':') != std::string::npos) {
    return std::nullopt;
  }
  if (port_ && (*port_ < 0 || *port_ > 65535)) return std::nullopt;
  std::string text;
  if (scheme_) text += *scheme_ + ":";
  if (hasAuthority) {
    text += "//";
    if (user_ || password_) {
      // A password without a user is written as ":p@".
      text += user_.value_or("");
      if (password_) text += ":" + *password_;
      text += "@";
    }
    text += host_.value_or("");
    if (port_) text += ":" + std::to_string(*port_);
  }
  text += path_;
  if (query_) text += "?" + *query_;
  if (fragment_) text += "#" + *fragment_;
  // Catches what was set already escaped, such as a broken "%" sequence or a bad scheme. Empty
  // text is let through although URL::fromString refuses it, so components with no parts give ""
  // here and none from url.
  if (!URL::fromString(text) && !text.empty()) return std::nullopt;
  return text;
}

std::optional<URL> URLComponents::url() const {
  auto text = string();
  if (!text) return std::nullopt;
  return URL::fromString(*text);
}

// Leaves out "&", "=", "+", "#" and also "%", so "50%" becomes "50%25" and decodes to the same
// text. "+" is escaped because form decoders read it as a space.
std::string URLComponents::percentEncodeQueryPart(std::string_view text) {
  static const CharacterSet allowed = CharacterSet::charactersIn(
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~!$'()*,;:@/?");
  return addingPercentEncoding(text, allowed).value_or(std::string());
}
