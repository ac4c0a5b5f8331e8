/*
 * Judges a finished transfer by its HTTP status: a 2xx response is handed back for decoding, and
 * any other outcome leaves as a thrown NetworkError. The body matters only for status 400, where
 * it may turn a bad request into a refused sign-in.
 */
#include "VellomarMobile/Networking/NetworkRequest.h"

#include <cstdint>

#include "Platform/Foundation/JSONCoding.h"
#include "Platform/Foundation/String.h"
#include "VellomarMobile/Networking/NetworkDiagnostics.h"

namespace {

// Header names are case-insensitive in HTTP, so "location" and "LOCATION" both match; the value is
// returned unchanged.
std::optional<std::string> locationHeader(const HTTPURLResponse& response) {
  for (const auto& [name, value] : response.allHeaderFields()) {
    if (lowercased(name) == "location") return value;
  }
  return std::nullopt;
}

// An OAuth error answer "invalid_grant": the token endpoint refused the
// password or the refresh token it was given. To the user that is the same
// as an unauthorised answer, so it is one: `unauthorized` with status 400.
bool isRefusedGrant(const Data& data) {
  try {
    const JSON body = JSONDecoder::parse(
        std::string_view(reinterpret_cast<const char*>(data.data()), data.count()));
    // A body that is valid JSON but no object, such as an array, gets the end iterator and so
    // counts as not refused.
    const auto error = body.is_object() ? body.find("error") : body.end();
    return error != body.end() && error->is_string() &&
           error->get_ref<const std::string&>() == "invalid_grant";
  } catch (...) {
    // A body that is not JSON is no failure of its own; the answer then stays an ordinary
    // badRequest.
    return false;
  }
}

// Used for the printed line only, with query values masked; the thrown redirect carries the full
// location.
std::string diagnosticLocation(const std::string& location) {
  if (std::optional<URL> url = URL::fromString(location)) return diagnosticText(*url);
  return "(a location that is no URL)";
}

}  // namespace

std::shared_ptr<HTTPURLResponse> successfulHTTPResponse(
    const Data& data, const std::shared_ptr<URLResponse>& response) {
  auto http = std::dynamic_pointer_cast<HTTPURLResponse>(response);
  // The cast also yields null for a null response, which is therefore reported as invalidResponse
  // too.
  if (!http) throw NetworkError::invalidResponse(static_cast<std::int64_t>(data.count()));
  const std::int64_t status = http->statusCode();
  if (status >= 200 && status <= 299) return http;
  if (status == 301 || status == 302 || status == 307 || status == 308) {
    if (std::optional<std::string> location = locationHeader(*http)) {
      printNetworkDiagnostic("Redirect to " + diagnosticLocation(*location));
      throw NetworkError::redirect(status, *location);
    }
    throw NetworkError::addressUnreachable(status, diagnosticDescription(*http));
  }
  const std::string description = diagnosticDescription(*http);
  if (status == 400) {
    // The code stays 400 here, so a refused grant is recognized by kind(), not by code() being
    // 401.
    if (isRefusedGrant(data)) throw NetworkError::unauthorized(status, description);
    throw NetworkError::badRequest(status, description);
  }
  if (status >= 401 && status <= 403) throw NetworkError::unauthorized(status, description);
  if (status == 404) throw NetworkError::addressUnreachable(status, description);
  if (status >= 405 && status <= 499) throw NetworkError::invalidRequest(status, description);
  if (status >= 500 && status <= 599) throw NetworkError::serverError(status, description);
  // Left for statuses outside the ranges above, such as 100, 303, 304 or 600.
  throw NetworkError::unknown(status, description);
}
