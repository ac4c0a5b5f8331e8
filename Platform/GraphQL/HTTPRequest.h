#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Foundation/Data.h"
#include "Platform/Foundation/URL.h"
#include "Platform/GraphQL/GraphQLOperation.h"
#include "Platform/GraphQL/GraphQLResult.h"
#include "Platform/Net/URLRequest.h"
#include "Platform/Net/URLResponse.h"

// How a fetch uses the normalised store.
enum class CachePolicy {
  // The store's data when it holds the whole result, else the server's.
  returnCacheDataElseFetch,
  // The server's, without reading the store; the result is still written.
  fetchIgnoringCacheData,
  // Neither reads nor writes the store.
  fetchIgnoringCacheCompletely,
  // The store's data when it holds the whole result, and then the server's
  // as well (two results); only the server's when it does not.
  returnCacheDataAndFetch,
};

// One GraphQL request on its way through the request chain. Interceptors may
// add or replace header fields before the network fetch.
class HTTPRequest {
 public:
  HTTPRequest(URL graphQLEndpoint, AnyGraphQLOperation operation, std::string clientName,
              std::string clientVersion,
              std::vector<std::pair<std::string, std::string>> additionalHeaders,
              CachePolicy cachePolicy, std::optional<std::string> contextIdentifier = std::nullopt);

  const URL& graphQLEndpoint() const { return graphQLEndpoint_; }
  const AnyGraphQLOperation& operation() const { return operation_; }
  CachePolicy cachePolicy() const { return cachePolicy_; }
  const std::optional<std::string>& contextIdentifier() const { return contextIdentifier_; }
  const std::string& clientName() const { return clientName_; }
  const std::string& clientVersion() const { return clientVersion_; }

  // Sets a header field, replacing any value it had (names compare without
  // regard to case).
  void addHeader(std::string_view name, std::string value);
  const std::vector<std::pair<std::string, std::string>>& additionalHeaders() const {
    return additionalHeaders_;
  }

  // The body: {"operationName":...,"query":...,"variables":...}, the members
  // of every object in key order.
  Data body() const;
  // A POST of the body as "application/json" to the endpoint, with the
  // client's name and version fields and the additional header fields.
  URLRequest toURLRequest() const;

 private:
  URL graphQLEndpoint_;
  AnyGraphQLOperation operation_;
  std::string clientName_;
  std::string clientVersion_;
  std::vector<std::pair<std::string, std::string>> additionalHeaders_;
  CachePolicy cachePolicy_;
  std::optional<std::string> contextIdentifier_;
};

// The network's answer as the chain sees it: the HTTP response and body, and
// once parsed, the result.
struct HTTPResponse {
  std::shared_ptr<HTTPURLResponse> httpResponse;
  Data rawData;
  std::optional<GraphQLResult<DataDict>> parsedResponse;
};
