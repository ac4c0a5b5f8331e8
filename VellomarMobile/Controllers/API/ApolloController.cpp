/*
 * Assembles the GraphQL client of a session from the current API settings and the session's token.
 * The HTTP client and the store are made first, the interceptor provider is built around both, and
 * the transport sends through that provider to the endpoint. The finished client holds the
 * transport and the same store.
 */
#include "VellomarMobile/Controllers/API/ApolloController.h"

#include "Platform/GraphQL/ApolloClient.h"
#include "Platform/GraphQL/ApolloStore.h"
#include "Platform/GraphQL/NetworkTransport.h"
#include "Platform/GraphQL/URLSessionClient.h"
#include "Platform/Net/URLSessionConfiguration.h"
#include "VellomarMobile/Networking/APISettings.h"
#include "VellomarMobile/Networking/NetworkInterceptorProvider.h"

namespace {

URL graphQLEndpoint(const APISettings& settings) {
  if (std::optional<URL> base = settings.baseURL()) return base->appendingPathComponent("graphql");
  return URL::fileURLWithPath("/graphql");
}

}  // namespace

std::shared_ptr<ApolloClient> ApolloController::createClient(const DataAPI& api) {
  const APISettings settings = APISettings::current();
  URLSessionConfiguration configuration = URLSessionConfiguration::defaultConfiguration();
  // This has to happen before the configuration is handed to the HTTP client below.
  if (settings.trustedCertificatesFile) {
    configuration.additionalTrustedCertificatesFile = settings.trustedCertificatesFile;
  }
  // The client's HTTP layer answers on its own serial queue, where the
  // client parses, checks and stores each answer.
  auto client = std::make_shared<URLSessionClient>(configuration);
  // One store is shared by the request chain and the client, so answers the chain stores are the
  // ones the client's cache reads find.
  auto store = std::make_shared<ApolloStore>();
  // Only the token is taken from the session, so a new token needs a new client.
  auto provider = std::make_shared<NetworkInterceptorProvider>(client, store, api.token());
  auto transport = std::make_shared<RequestChainNetworkTransport>(
      provider, graphQLEndpoint(settings), std::vector<std::pair<std::string, std::string>>{});
  return std::make_shared<ApolloClient>(transport, store);
}
