#pragma once

#include <memory>
#include <vector>

#include "Platform/GraphQL/ApolloStore.h"
#include "Platform/GraphQL/RequestChain.h"
#include "Platform/GraphQL/URLSessionClient.h"

// Gives the interceptors for one run of an operation.
class InterceptorProvider {
 public:
  virtual ~InterceptorProvider() = default;
  virtual std::vector<std::shared_ptr<ApolloInterceptor>> interceptors(
      const AnyGraphQLOperation& operation) = 0;
};

// The standard chain: at most three retries, the store read, the network
// fetch, the status check, the JSON parsing and the store write. Subclasses
// override `interceptors(for:)` to add their own (new ones for every run).
class DefaultInterceptorProvider : public InterceptorProvider {
 public:
  DefaultInterceptorProvider(std::shared_ptr<URLSessionClient> client,
                             bool shouldInvalidateClientOnDeinit,
                             std::shared_ptr<ApolloStore> store);
  ~DefaultInterceptorProvider() override;

  std::vector<std::shared_ptr<ApolloInterceptor>> interceptors(
      const AnyGraphQLOperation& operation) override;

  const std::shared_ptr<URLSessionClient>& client() const { return client_; }
  const std::shared_ptr<ApolloStore>& store() const { return store_; }

 private:
  std::shared_ptr<URLSessionClient> client_;
  bool shouldInvalidateClientOnDeinit_;
  std::shared_ptr<ApolloStore> store_;
};
