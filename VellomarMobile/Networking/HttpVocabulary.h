#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>

// The words of the HTTP requests the app builds by hand: method names,
// content types, header names and authorization schemes. The first three are
// open vocabularies: any other text can be wrapped, and nothing checks it.

// Form fields or query parameters, by name.
using HttpParameters = std::map<std::string, std::string>;

struct HttpMethod {
  std::string rawValue;

  explicit HttpMethod(std::string rawValue) : rawValue(std::move(rawValue)) {}

  static const HttpMethod& get();
  static const HttpMethod& put();
  static const HttpMethod& post();
  static const HttpMethod& patch();
  static const HttpMethod& deleteMethod();  // "DELETE"

  friend bool operator==(const HttpMethod&, const HttpMethod&) = default;
};

struct HttpContentType {
  std::string rawValue;

  explicit HttpContentType(std::string rawValue) : rawValue(std::move(rawValue)) {}

  static const HttpContentType& json();         // "application/json"
  static const HttpContentType& formEncoded();  // "application/x-www-form-urlencoded"

  friend bool operator==(const HttpContentType&, const HttpContentType&) = default;
};

struct HttpHeaderName {
  std::string rawValue;

  explicit HttpHeaderName(std::string rawValue) : rawValue(std::move(rawValue)) {}

  static const HttpHeaderName& authorization();  // "Authorization"
  static const HttpHeaderName& contentType();    // "Content-Type"

  friend bool operator==(const HttpHeaderName&, const HttpHeaderName&) = default;
};

// The scheme written in front of a bearer token.
enum class HttpAuthorizationTokenType {
  standard,  // "Bearer": every bearer token of the current service
  apiV1,     // "Bearer2": documents of the older (version 1) document endpoints
};

std::string name(HttpAuthorizationTokenType tokenType);

template <>
struct std::hash<HttpMethod> {
  std::size_t operator()(const HttpMethod& value) const noexcept {
    return std::hash<std::string>()(value.rawValue);
  }
};
template <>
struct std::hash<HttpContentType> {
  std::size_t operator()(const HttpContentType& value) const noexcept {
    return std::hash<std::string>()(value.rawValue);
  }
};
template <>
struct std::hash<HttpHeaderName> {
  std::size_t operator()(const HttpHeaderName& value) const noexcept {
    return std::hash<std::string>()(value.rawValue);
  }
};
