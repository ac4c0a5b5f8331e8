/*
 * Puts the session token on GraphQL requests by placing one extra interceptor before the client's
 * standard ones.
 */
#include "VellomarMobile/Networking/NetworkInterceptorProvider.h"

#include <utility>

#include "VellomarMobile/Networking/APISettings.h"
#include "VellomarMobile/Networking/HttpVocabulary.h"

void TokenAddingInterceptor::interceptAsync(const std::shared_ptr<RequestChain>& chain,
                                            const std::shared_ptr<HTTPRequest>& request,
                                            const std::shared_ptr<HTTPResponse>& response,
                                            const GraphQLResultCompletion& completion) {
  // The endpoint is checked for every request, against the settings current at that moment.
  if (APISettings::current().isAPIURL(request->graphQLEndpoint())) {
    request->addHeader(HttpHeaderName::authorization().rawValue, token);
  }
  // Runs on both paths, since the chain moves on only when the interceptor hands it over.
  chain->proceedAsync(request, response, completion);
}

// In token(std::move(token)) the outer name is the member and the inner one the parameter.
NetworkInterceptorProvider::NetworkInterceptorProvider(std::shared_ptr<URLSessionClient> client,
                                                       std::shared_ptr<ApolloStore> store,
                                                       std::string token)
    : DefaultInterceptorProvider(std::move(client), true, std::move(store)),
      token(std::move(token)) {}

std::vector<std::shared_ptr<ApolloInterceptor>> NetworkInterceptorProvider::interceptors(
    const AnyGraphQLOperation& operation) {
  std::vector<std::shared_ptr<ApolloInterceptor>> list =
      DefaultInterceptorProvider::interceptors(operation);
  // The interceptor gets its own copy of the token, so a later change to the provider's token
  // reaches only chains built afterwards. First place means the header is set before the standard
  // interceptors run.
  list.insert(list.begin(), std::make_shared<TokenAddingInterceptor>(token));
  return list;
}
