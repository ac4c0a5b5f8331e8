/*
 * Builds the list that a request chain walks by index, so the position of a step here decides when
 * it runs.
 */
#include "Platform/GraphQL/InterceptorProvider.h"

#include "Platform/GraphQL/Interceptors.h"

DefaultInterceptorProvider::DefaultInterceptorProvider(std::shared_ptr<URLSessionClient> client,
                                                       bool shouldInvalidateClientOnDeinit,
                                                       std::shared_ptr<ApolloStore> store)
    : client_(std::move(client)),
      shouldInvalidateClientOnDeinit_(shouldInvalidateClientOnDeinit),
      store_(std::move(store)) {}

DefaultInterceptorProvider::~DefaultInterceptorProvider() {
  // Fetch steps of runs under way hold this same client, so invalidating it reaches them too.
  if (shouldInvalidateClientOnDeinit_ && client_) client_->invalidate();
}

std::vector<std::shared_ptr<ApolloInterceptor>> DefaultInterceptorProvider::interceptors(
    const AnyGraphQLOperation&) {
  // The retry step's count and the fetch step's task belong to one run, hence new objects per
  // call.
  return {std::make_shared<MaxRetryInterceptor>(),
          std::make_shared<CacheReadInterceptor>(store_),
          std::make_shared<NetworkFetchInterceptor>(client_),
          std::make_shared<ResponseCodeInterceptor>(),
          std::make_shared<JSONResponseParsingInterceptor>(),
          std::make_shared<CacheWriteInterceptor>(store_)};
}
