/*
 * Holds what one GraphQL call needs and builds the POST request from it on demand. Header fields
 * given at construction and those added later pass through the same case-insensitive replacement,
 * so the list has one entry per name. Each conversion starts from the current fields, so a header
 * added afterwards shows up only in requests built later.
 */
#include "Platform/GraphQL/HTTPRequest.h"

#include <algorithm>
#include <cctype>

namespace {

bool sameName(std::string_view a, std::string_view b) {
  // The sizes must be compared first, because std::equal reads as many characters from b as a has.
  // The casts are needed since std::tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

HTTPRequest::HTTPRequest(URL graphQLEndpoint, AnyGraphQLOperation operation, std::string clientName,
                         std::string clientVersion,
                         std::vector<std::pair<std::string, std::string>> additionalHeaders,
                         CachePolicy cachePolicy, std::optional<std::string> contextIdentifier)
    : graphQLEndpoint_(std::move(graphQLEndpoint)),
      operation_(std::move(operation)),
      clientName_(std::move(clientName)),
      clientVersion_(std::move(clientVersion)),
      cachePolicy_(cachePolicy),
      contextIdentifier_(std::move(contextIdentifier)) {
  // Going through addHeader merges duplicates in the given list: "X-A: 1" followed by "x-a: 2"
  // leaves the single entry "X-A: 2".
  for (auto& [name, value] : additionalHeaders) addHeader(name, std::move(value));
}

void HTTPRequest::addHeader(std::string_view name, std::string value) {
  auto existing = std::find_if(additionalHeaders_.begin(), additionalHeaders_.end(),
                               [&](const auto& entry) { return sameName(entry.first, name); });
  if (existing != additionalHeaders_.end()) {
    // Only the value changes; the entry keeps its place and the spelling of the name first used.
    existing->second = std::move(value);
  } else {
    additionalHeaders_.emplace_back(std::string(name), std::move(value));
  }
}

Data HTTPRequest::body() const {
  // nlohmann::json keeps object members sorted by key.
  nlohmann::json body = {{"operationName", operation_.operationName()},
                         {"query", operation_.document()},
                         {"variables", operation_.variables()}};
  // The -1 gives compact output without line breaks. With the replace handler, invalid UTF-8 in a
  // string is written as U+FFFD, where the default handler would throw.
  return Data::fromString(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

URLRequest HTTPRequest::toURLRequest() const {
  URLRequest request(graphQLEndpoint_);
  request.httpMethod = "POST";
  request.setValue("application/json", "Content-Type");
  request.setValue("application/json", "Accept");
  request.setValue(clientName_, "apollographql-client-name");
  request.setValue(clientVersion_, "apollographql-client-version");
  // Applied after the fixed fields, so the order matters when an additional field shares a name
  // with one of them.
  for (const auto& [name, value] : additionalHeaders_) request.setValue(value, name);
  request.httpBody = body();
  return request;
}
