#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Foundation/URL.h"
#include "Platform/GraphQL/InterceptorProvider.h"
#include "Platform/GraphQL/RequestChain.h"

// Runs operations for a client.
class NetworkTransport {
 public:
  virtual ~NetworkTransport() = default;
  // Starts one run and returns at once; `completion` is called through
  // `callbackQueue` once per result (twice for returnCacheDataAndFetch with
  // stored data) or with the error. The returned handle cancels the run.
  virtual std::shared_ptr<Cancellable> send(AnyGraphQLOperation operation, CachePolicy cachePolicy,
                                            std::optional<std::string> contextIdentifier,
                                            AnyScheduler callbackQueue,
                                            GraphQLResultCompletion completion) = 0;
};

// Sends every operation as a POST to one endpoint, through a request chain
// from the interceptor provider. Automatic persisted queries are not used:
// every request carries the whole document.
//
// Chains start on the transport's own serial queue, never on the caller's
// thread, so reading the store (and checking what it holds against the
// selections) stays off the main thread; after the network fetch a chain
// goes on where the HTTP layer answers (URLSessionClient's queue).
class RequestChainNetworkTransport : public NetworkTransport {
 public:
  RequestChainNetworkTransport(
      std::shared_ptr<InterceptorProvider> interceptorProvider, URL endpointURL,
      std::vector<std::pair<std::string, std::string>> additionalHeaders = {});

  std::shared_ptr<Cancellable> send(AnyGraphQLOperation operation, CachePolicy cachePolicy,
                                    std::optional<std::string> contextIdentifier,
                                    AnyScheduler callbackQueue,
                                    GraphQLResultCompletion completion) override;

  const URL& endpointURL() const { return endpointURL_; }
  const std::shared_ptr<InterceptorProvider>& interceptorProvider() const {
    return interceptorProvider_;
  }
  // Sent as "apollographql-client-name" and "apollographql-client-version":
  // by default the app bundle's identifier with "-apollo", and its version
  // and build joined by "-".
  std::string clientName;
  std::string clientVersion;

 private:
  std::shared_ptr<InterceptorProvider> interceptorProvider_;
  URL endpointURL_;
  std::vector<std::pair<std::string, std::string>> additionalHeaders_;
  DispatchQueue queue_;
};
