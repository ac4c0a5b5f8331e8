#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/GraphQL/ApolloStore.h"
#include "Platform/GraphQL/InterceptorProvider.h"
#include "Platform/GraphQL/RequestChain.h"
#include "Platform/GraphQL/URLSessionClient.h"

// Puts the session's authorization value on a GraphQL request: the header
// "Authorization" set to the token exactly as given (the session record's
// `token`, no scheme word added), replacing any earlier value. It does so
// only for an endpoint that is the configured API host over HTTPS; a request
// anywhere else goes on without the token. It never fails the chain.
class TokenAddingInterceptor : public ApolloInterceptor {
 public:
  explicit TokenAddingInterceptor(std::string token) : token(std::move(token)) {}

  std::string token;

  void interceptAsync(const std::shared_ptr<RequestChain>& chain,
                      const std::shared_ptr<HTTPRequest>& request,
                      const std::shared_ptr<HTTPResponse>& response,
                      const GraphQLResultCompletion& completion) override;
};

// The client's standard chain with a TokenAddingInterceptor in front, made
// anew for every run with the provider's current token. The provider
// invalidates the client's HTTP transport when it is released.
class NetworkInterceptorProvider : public DefaultInterceptorProvider {
 public:
  NetworkInterceptorProvider(std::shared_ptr<URLSessionClient> client,
                             std::shared_ptr<ApolloStore> store, std::string token);

  std::string token;

  std::vector<std::shared_ptr<ApolloInterceptor>> interceptors(
      const AnyGraphQLOperation& operation) override;
};
