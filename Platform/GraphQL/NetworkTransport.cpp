/*
 * Turns an operation into a request chain and an HTTPRequest, then starts the chain on the
 * transport's queue. The caller gets the chain itself as its cancel handle. The client name and
 * version are read at each send, so a change to them affects later requests.
 */
#include "Platform/GraphQL/NetworkTransport.h"

#include "Platform/Foundation/Bundle.h"

namespace {

std::string defaultClientName() {
  auto bundle = Bundle::main();
  auto identifier = bundle ? bundle->bundleIdentifier() : std::nullopt;
  // Without a bundle or an identifier this gives "apollo-client-apollo".
  return identifier.value_or("apollo-client") + "-apollo";
}

std::string defaultClientVersion() {
  auto bundle = Bundle::main();
  if (!bundle) return "1.0";
  std::string version = bundle->infoString("CFBundleShortVersionString").value_or("1.0");
  // Version 2.3 with build 45 gives "2.3-45"; with no build it stays "2.3".
  if (auto build = bundle->infoString("CFBundleVersion")) version += "-" + *build;
  return version;
}

}  // namespace

RequestChainNetworkTransport::RequestChainNetworkTransport(
    std::shared_ptr<InterceptorProvider> interceptorProvider, URL endpointURL,
    std::vector<std::pair<std::string, std::string>> additionalHeaders)
    : clientName(defaultClientName()),
      clientVersion(defaultClientVersion()),
      interceptorProvider_(std::move(interceptorProvider)),
      endpointURL_(std::move(endpointURL)),
      additionalHeaders_(std::move(additionalHeaders)),
      queue_("GraphQL", DispatchQoS::userInitiated) {}

std::shared_ptr<Cancellable> RequestChainNetworkTransport::send(
    AnyGraphQLOperation operation, CachePolicy cachePolicy,
    std::optional<std::string> contextIdentifier, AnyScheduler callbackQueue,
    GraphQLResultCompletion completion) {
  // The interceptors must be asked for first, since the operation is moved into the request below.
  auto chain = std::make_shared<RequestChain>(interceptorProvider_->interceptors(operation),
                                              std::move(callbackQueue));
  auto request =
      std::make_shared<HTTPRequest>(endpointURL_, std::move(operation), clientName, clientVersion,
                                    additionalHeaders_, cachePolicy, std::move(contextIdentifier));
  // The closure keeps the chain alive until it starts, even if the caller drops the handle. A
  // chain cancelled before then does nothing when kicked off.
  queue_.async([chain, request = std::move(request), completion = std::move(completion)] {
    chain->kickoff(request, completion);
  });
  return chain;
}
