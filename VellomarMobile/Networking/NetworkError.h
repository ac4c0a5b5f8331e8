#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <variant>

#include "Platform/Reactive/Result.h"

// The one error in which every call to the service fails: the REST sign-in
// requests, the GraphQL queries and mutations, document and image downloads.
// Publishers of service results fail with it and asynchronous calls throw it.
//
// Consumers choose what to show by case alone (`kind()`); no case carries
// user-visible text. The descriptions are diagnostic texts of the HTTP
// response, meant for logs and monitoring only.
class NetworkError : public std::exception {
 public:
  // HTTP 400.
  struct BadRequest {
    std::int64_t status;
    std::string description;
  };
  // HTTP 404, or a redirect status without a usable "Location".
  struct AddressUnreachable {
    std::int64_t status;
    std::string description;
  };
  // HTTP 301, 302, 307 or 308 with a "Location": its value.
  struct Redirect {
    std::int64_t status;
    std::string location;
  };
  // HTTP 401 to 403.
  struct Unauthorized {
    std::int64_t status;
    std::string description;
  };
  // HTTP 500 to 599.
  struct ServerError {
    std::int64_t status;
    std::string description;
  };
  // HTTP 405 to 499.
  struct InvalidRequest {
    std::int64_t status;
    std::string description;
  };
  // The response was not an HTTP response: the number of bytes received.
  struct InvalidResponse {
    std::int64_t byteCount;
  };
  // A 2xx response whose body does not decode into the expected result.
  struct Unparseable {
    std::int64_t status;
    std::string description;
  };
  // Any other HTTP status.
  struct Unknown {
    std::int64_t status;
    std::string description;
  };
  // Any other failure: the error itself, unchanged.
  struct Other {
    Error error;
  };
  // The transfer was cancelled.
  struct Ignored {};
  // The device has no internet connection.
  struct BadNetwork {};
  // The transfer timed out.
  struct Timeout {};
  // An image that could not be read (image loading only).
  struct InvalidImage {};

  using Value = std::variant<BadRequest, AddressUnreachable, Redirect, Unauthorized, ServerError,
                             InvalidRequest, InvalidResponse, Unparseable, Unknown, Other, Ignored,
                             BadNetwork, Timeout, InvalidImage>;
  // The cases, in the order of `Value`.
  enum class Case {
    badRequest,
    addressUnreachable,
    redirect,
    unauthorized,
    serverError,
    invalidRequest,
    invalidResponse,
    unparseable,
    unknown,
    other,
    ignored,
    badNetwork,
    timeout,
    invalidImage,
  };

  NetworkError(Value value);  // NOLINT(google-explicit-constructor): a case is the error

  static NetworkError badRequest(std::int64_t status, std::string description);
  static NetworkError addressUnreachable(std::int64_t status, std::string description);
  static NetworkError redirect(std::int64_t status, std::string location);
  static NetworkError unauthorized(std::int64_t status, std::string description);
  static NetworkError serverError(std::int64_t status, std::string description);
  static NetworkError invalidRequest(std::int64_t status, std::string description);
  static NetworkError invalidResponse(std::int64_t byteCount);
  static NetworkError unparseable(std::int64_t status, std::string description);
  static NetworkError unknown(std::int64_t status, std::string description);
  static NetworkError other(Error error);
  static NetworkError ignored();
  static NetworkError badNetwork();
  static NetworkError timeout();
  static NetworkError invalidImage();

  const Value& value() const { return value_; }
  Case kind() const { return static_cast<Case>(value_.index()); }
  // The payload of one case, or null for another case.
  template <class C>
  const C* as() const {
    return std::get_if<C>(&value_);
  }

  // The integer payload: the status of the HTTP cases and `redirect`, the
  // byte count of `invalidResponse`; none for the others.
  std::optional<std::int64_t> code() const;
  // The text payload: the description of the HTTP cases, the location of
  // `redirect`; none for the others.
  std::optional<std::string> text() const;

  // The generic description of the error, naming the type and the case
  // ("The operation couldn’t be completed. (NetworkError.timeout)").
  const std::string& id() const { return id_; }
  const char* what() const noexcept override { return id_.c_str(); }

 private:
  Value value_;
  std::string id_;
};

// The case's name as written in code ("badNetwork").
const char* caseName(NetworkError::Case kind);

// The NetworkError that stands for any error raised while loading a URL:
// the not-connected, timed-out and cancelled URL errors become `badNetwork`,
// `timeout` and `ignored`; a NetworkError stays as it is; anything else is
// `other` carrying the error. Never fails.
NetworkError networkError(const Error& error);

// The error's description for diagnostic lines: a URL error's platform text,
// a GraphQL error's message, an exception's text.
std::string localizedDescription(const Error& error);
