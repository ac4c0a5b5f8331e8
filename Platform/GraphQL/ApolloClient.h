#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/GraphQL/ApolloStore.h"
#include "Platform/GraphQL/NetworkTransport.h"
#include "Platform/Reactive/Scheduler.h"

template <class Data>
using GraphQLResultHandler = std::function<void(const Result<GraphQLResult<Data>, Error>&)>;

// The GraphQL client: runs queries and mutations through its network
// transport, with its normalised store.
//
//   client->fetch(query, CachePolicy::fetchIgnoringCacheData, std::nullopt,
//                 DispatchQueue::main(), [](const auto& result) { ... });
//
// The client does its work off the caller's thread: it reads the store,
// parses the response, checks it against the selections and writes the
// store on its own queues, then hands each result to `queue` once (pass
// AnyScheduler::immediate() to take it on the client's queue).
//
// A result may carry data and errors together. Failures are the transport's
// errors (URLError), the chain's own (ResponseCodeError, JSON parsing) and
// GraphQLExecutionError for a response that does not match the selections.
class ApolloClient {
 public:
  ApolloClient(std::shared_ptr<NetworkTransport> networkTransport,
               std::shared_ptr<ApolloStore> store);

  const std::shared_ptr<NetworkTransport>& networkTransport() const { return networkTransport_; }
  const std::shared_ptr<ApolloStore>& store() const { return store_; }

  template <class Query>
  requires GraphQLQueryClass<std::remove_const_t<Query>> std::shared_ptr<Cancellable> fetch(
      std::shared_ptr<Query> query, CachePolicy cachePolicy = CachePolicy::returnCacheDataElseFetch,
      std::optional<std::string> contextIdentifier = std::nullopt,
      AnyScheduler queue = AnyScheduler::main(),
      GraphQLResultHandler<typename std::remove_const_t<Query>::Data> resultHandler = {}) {
    return networkTransport_->send(AnyGraphQLOperation(std::move(query)), cachePolicy,
                                   std::move(contextIdentifier), std::move(queue),
                                   typed(std::move(resultHandler)));
  }

  // With `publishResultToStore` the result's objects are written to the store.
  template <class Mutation>
  requires GraphQLMutationClass<std::remove_const_t<Mutation>> std::shared_ptr<Cancellable> perform(
      std::shared_ptr<Mutation> mutation, bool publishResultToStore = true,
      AnyScheduler queue = AnyScheduler::main(),
      GraphQLResultHandler<typename std::remove_const_t<Mutation>::Data> resultHandler = {}) {
    return networkTransport_->send(AnyGraphQLOperation(std::move(mutation)),
                                   publishResultToStore ? CachePolicy::fetchIgnoringCacheData
                                                        : CachePolicy::fetchIgnoringCacheCompletely,
                                   std::nullopt, std::move(queue), typed(std::move(resultHandler)));
  }

  // Starts a subscription; `resultHandler` gets each result the transport
  // brings until the returned handle is cancelled. Results bypass the store.
  // Over the HTTP transport the service answers once.
  template <class Subscription>
  requires GraphQLSubscriptionClass<std::remove_const_t<Subscription>> std::shared_ptr<Cancellable>
  subscribe(
      std::shared_ptr<Subscription> subscription, AnyScheduler queue = AnyScheduler::main(),
      GraphQLResultHandler<typename std::remove_const_t<Subscription>::Data> resultHandler = {}) {
    return networkTransport_->send(AnyGraphQLOperation(std::move(subscription)),
                                   CachePolicy::fetchIgnoringCacheCompletely, std::nullopt,
                                   std::move(queue), typed(std::move(resultHandler)));
  }

  void clearCache() { store_->clearCache(); }

 private:
  template <class Data>
  static GraphQLResultCompletion typed(GraphQLResultHandler<Data> handler) {
    return [handler = std::move(handler)](const Result<GraphQLResult<DataDict>, Error>& result) {
      if (!handler) return;
      if (result.isFailure()) {
        handler(Result<GraphQLResult<Data>, Error>::failure(result.error()));
        return;
      }
      const GraphQLResult<DataDict>& untyped = result.value();
      GraphQLResult<Data> value;
      if (untyped.data) value.data = Data(*untyped.data);
      value.errors = untyped.errors;
      value.extensions = untyped.extensions;
      value.source = untyped.source;
      handler(Result<GraphQLResult<Data>, Error>::success(std::move(value)));
    };
  }

  std::shared_ptr<NetworkTransport> networkTransport_;
  std::shared_ptr<ApolloStore> store_;
};
