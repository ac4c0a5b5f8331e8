/*
 * Builds the error value that service calls fail with, and converts arbitrary exceptions into it.
 * The factories wrap a payload in the variant, and the constructor derives the generic text from
 * the case alone. The accessors read the payload by its member names rather than case by case. The
 * two free functions at the end rethrow a captured exception to learn its type, one to classify it
 * and the other to describe it.
 */
#include "VellomarMobile/Networking/NetworkError.h"

#include <type_traits>
#include <utility>

#include "Platform/Net/URLError.h"

namespace {

// Depends on the case only, so a badRequest has the same text whatever its status or description;
// those are reached through code() and text().
std::string genericDescription(NetworkError::Case kind) {
  return std::string("The operation couldn’t be completed. (NetworkError.") + caseName(kind) + ")";
}

}  // namespace

// kind() reads value_, so value_ must be initialized before id_. Members are initialized in
// declaration order, so the header has to keep value_ declared first.
NetworkError::NetworkError(Value value)
    : value_(std::move(value)), id_(genericDescription(kind())) {}

NetworkError NetworkError::badRequest(std::int64_t status, std::string description) {
  return NetworkError(BadRequest{status, std::move(description)});
}
NetworkError NetworkError::addressUnreachable(std::int64_t status, std::string description) {
  return NetworkError(AddressUnreachable{status, std::move(description)});
}
NetworkError NetworkError::redirect(std::int64_t status, std::string location) {
  return NetworkError(Redirect{status, std::move(location)});
}
NetworkError NetworkError::unauthorized(std::int64_t status, std::string description) {
  return NetworkError(Unauthorized{status, std::move(description)});
}
NetworkError NetworkError::serverError(std::int64_t status, std::string description) {
  return NetworkError(ServerError{status, std::move(description)});
}
NetworkError NetworkError::invalidRequest(std::int64_t status, std::string description) {
  return NetworkError(InvalidRequest{status, std::move(description)});
}
NetworkError NetworkError::invalidResponse(std::int64_t byteCount) {
  return NetworkError(InvalidResponse{byteCount});
}
NetworkError NetworkError::unparseable(std::int64_t status, std::string description) {
  return NetworkError(Unparseable{status, std::move(description)});
}
NetworkError NetworkError::unknown(std::int64_t status, std::string description) {
  return NetworkError(Unknown{status, std::move(description)});
}
NetworkError NetworkError::other(Error error) {
  return NetworkError(Other{std::move(error)});
}
NetworkError NetworkError::ignored() {
  return NetworkError(Ignored{});
}
NetworkError NetworkError::badNetwork() {
  return NetworkError(BadNetwork{});
}
NetworkError NetworkError::timeout() {
  return NetworkError(Timeout{});
}
NetworkError NetworkError::invalidImage() {
  return NetworkError(InvalidImage{});
}

// The number is chosen by payload type: unauthorized(401, ...) gives 401, invalidResponse(512)
// gives 512 as a byte count, and timeout() gives none. Check kind() before reading it as an HTTP
// status.
std::optional<std::int64_t> NetworkError::code() const {
  return std::visit(
      [](const auto& payload) -> std::optional<std::int64_t> {
        using Payload = std::decay_t<decltype(payload)>;
        if constexpr (std::is_same_v<Payload, InvalidResponse>) {
          // The payload has no status member, so without this branch it would fall through to
          // none.
          return payload.byteCount;
        } else if constexpr (requires { payload.status; }) {
          // Chosen at compile time for each payload that has a status member, so a new case with
          // one is covered without a change here.
          return payload.status;
        } else {
          return std::nullopt;
        }
      },
      value_);
}

// As in code(), the member name decides: location for a redirect, description for the other HTTP
// cases. The string is returned as a copy.
std::optional<std::string> NetworkError::text() const {
  return std::visit(
      [](const auto& payload) -> std::optional<std::string> {
        if constexpr (requires { payload.location; }) {
          return payload.location;
        } else if constexpr (requires { payload.description; }) {
          return payload.description;
        } else {
          return std::nullopt;
        }
      },
      value_);
}

// The names become part of id() and what(), so renaming one changes those texts. A new case needs
// an entry here as well as matching positions in Value and Case.
const char* caseName(NetworkError::Case kind) {
  switch (kind) {
    case NetworkError::Case::badRequest:
      return "badRequest";
    case NetworkError::Case::addressUnreachable:
      return "addressUnreachable";
    case NetworkError::Case::redirect:
      return "redirect";
    case NetworkError::Case::unauthorized:
      return "unauthorized";
    case NetworkError::Case::serverError:
      return "serverError";
    case NetworkError::Case::invalidRequest:
      return "invalidRequest";
    case NetworkError::Case::invalidResponse:
      return "invalidResponse";
    case NetworkError::Case::unparseable:
      return "unparseable";
    case NetworkError::Case::unknown:
      return "unknown";
    case NetworkError::Case::other:
      return "other";
    case NetworkError::Case::ignored:
      return "ignored";
    case NetworkError::Case::badNetwork:
      return "badNetwork";
    case NetworkError::Case::timeout:
      return "timeout";
    case NetworkError::Case::invalidImage:
      return "invalidImage";
  }
  // Reached only for a value outside the enumerators.
  return "unknown";
}

NetworkError networkError(const Error& error) {
  // std::rethrow_exception requires a non-null pointer, so an empty error is wrapped before the
  // rethrow.
  if (!error) return NetworkError::other(error);
  try {
    std::rethrow_exception(error);
  } catch (const URLError& urlError) {
    switch (urlError.code()) {
      case URLError::Code::notConnectedToInternet:
        return NetworkError::badNetwork();
      case URLError::Code::timedOut:
        return NetworkError::timeout();
      case URLError::Code::cancelled:
        return NetworkError::ignored();
      default:
        return NetworkError::other(error);
    }
  } catch (const NetworkError& known) {
    // Keeps the case on repeated conversion: NetworkRequestAsync passes errors from processResult
    // through here, and without this handler an unauthorized would end up inside other.
    return known;
  } catch (...) {
    return NetworkError::other(error);
  }
}

// A NetworkError takes the std::exception branch and yields its generic text, without the status
// or the description.
std::string localizedDescription(const Error& error) {
  if (!error) return "unknown error";
  try {
    std::rethrow_exception(error);
  } catch (const URLError& urlError) {
    // Handled ahead of std::exception so that the platform's own text is used instead of what().
    return urlError.localizedDescription();
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown error";
  }
}
