#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "Platform/Async/AsyncThrowingStream.h"
#include "Platform/Async/Continuation.h"
#include "Platform/Async/Task.h"
#include "Platform/GraphQL/ApolloClient.h"
#include "Platform/Reactive/Publisher.h"
#include "Platform/Reactive/Scheduler.h"
#include "Platform/Reactive/Sources.h"
#include "VellomarMobile/Networking/NetworkDiagnostics.h"
#include "VellomarMobile/Networking/NetworkError.h"

// The app's calls of the GraphQL client: every query and mutation goes
// through them, as a publisher failing with NetworkError or as an awaitable
// call. The client parses, checks and stores the answer on its own queue
// and hands the outcome over right there: a publisher delivers it once on
// the caller's queue, an awaiting task resumes on its own. A call that has
// started runs to its end inside the client (and writes its store) whatever
// happens to the publisher or the awaiting task. Only the first outcome of
// a call counts (store-and-fetch reports twice).
//
// What an outcome becomes:
//   client failure e           publisher: "Request error" line, networkError(e)
//                              fetch task: e unchanged, no line
//                              mutate task: "Request error" line, e unchanged
//   data (errors or not)       the data
//   no data, GraphQL errors    publisher: networkError(first error), i.e. `other`
//                              tasks: the first GraphQLError unchanged
//   neither                    NetworkError::invalidResponse(0)

namespace apollo_calls_detail {

template <class Data>
Result<Data, Error> outcome(const Result<GraphQLResult<Data>, Error>& result, bool printsFailure) {
  if (result.isFailure()) {
    if (printsFailure) {
      printNetworkDiagnostic("Request error " + localizedDescription(result.error()));
    }
    return Result<Data, Error>::failure(result.error());
  }
  const GraphQLResult<Data>& value = result.value();
  if (value.data) return Result<Data, Error>::success(*value.data);
  if (value.errors && !value.errors->empty()) {
    return Result<Data, Error>::failure(std::make_exception_ptr(value.errors->front()));
  }
  return Result<Data, Error>::failure(std::make_exception_ptr(NetworkError::invalidResponse(0)));
}

template <class Data>
Result<Data, NetworkError> publisherOutcome(const Result<GraphQLResult<Data>, Error>& result) {
  Result<Data, Error> plain = outcome(result, true);
  if (plain.isSuccess()) return Result<Data, NetworkError>::success(plain.value());
  return Result<Data, NetworkError>::failure(networkError(plain.error()));
}

// Starts the client call through `start` and resumes the awaiting task with
// the first outcome only.
template <class Data>
Task<Data> awaitFirstOutcome(
    std::function<void(std::function<void(const Result<GraphQLResult<Data>, Error>&)>)> start,
    bool printsFailure) {
  std::function<void(CheckedContinuation<Data, Error>)> body =
      [start, printsFailure](CheckedContinuation<Data, Error> continuation) {
        auto resumed = std::make_shared<std::atomic<bool>>(false);
        start([continuation, resumed, printsFailure](const Result<GraphQLResult<Data>, Error>& r) {
          if (resumed->exchange(true)) return;
          continuation.resume(outcome(r, printsFailure));
        });
      };
  co_return co_await withCheckedThrowingContinuation<Data>("GraphQL call", body);
}

}  // namespace apollo_calls_detail

// The query's data, delivered on `queue`. The request is sent at once, when
// the publisher is made, not when it is subscribed.
template <class Query>
AnyPublisher<typename Query::Data, NetworkError> fetch(const std::shared_ptr<ApolloClient>& apollo,
                                                       std::shared_ptr<const Query> query,
                                                       const AnyScheduler& queue,
                                                       CachePolicy cachePolicy) {
  using Data = typename Query::Data;
  Future<Data, NetworkError> future([&](typename Future<Data, NetworkError>::Promise promise) {
    apollo->fetch(query, cachePolicy, std::nullopt, AnyScheduler::immediate(),
                  [promise](const Result<GraphQLResult<Data>, Error>& result) {
                    promise(apollo_calls_detail::publisherOutcome(result));
                  });
  });
  return future.receive(queue);
}

// The query's data; sent when awaited.
template <class Query>
Task<typename Query::Data> fetch(std::shared_ptr<ApolloClient> apollo,
                                 std::shared_ptr<const Query> query, CachePolicy cachePolicy) {
  using Data = typename Query::Data;
  return apollo_calls_detail::awaitFirstOutcome<Data>(
      [apollo, query, cachePolicy](auto handler) {
        apollo->fetch(query, cachePolicy, std::nullopt, AnyScheduler::immediate(), handler);
      },
      /*printsFailure=*/false);
}

// The mutation's data, delivered on `queue`; sent at once. With
// `publishResultToStore` the client writes the result to its store.
template <class Mutation>
AnyPublisher<typename Mutation::Data, NetworkError> mutate(
    const std::shared_ptr<ApolloClient>& apollo, std::shared_ptr<const Mutation> mutation,
    const AnyScheduler& queue, bool publishResultToStore = true) {
  using Data = typename Mutation::Data;
  Future<Data, NetworkError> future([&](typename Future<Data, NetworkError>::Promise promise) {
    apollo->perform(mutation, publishResultToStore, AnyScheduler::immediate(),
                    [promise](const Result<GraphQLResult<Data>, Error>& result) {
                      promise(apollo_calls_detail::publisherOutcome(result));
                    });
  });
  return future.receive(queue);
}

// The mutation's data; sent when awaited.
template <class Mutation>
Task<typename Mutation::Data> mutate(std::shared_ptr<ApolloClient> apollo,
                                     std::shared_ptr<const Mutation> mutation,
                                     bool publishResultToStore = true) {
  using Data = typename Mutation::Data;
  return apollo_calls_detail::awaitFirstOutcome<Data>(
      [apollo, mutation, publishResultToStore](auto handler) {
        apollo->perform(mutation, publishResultToStore, AnyScheduler::immediate(), handler);
      },
      /*printsFailure=*/true);
}

// The subscription's results as they come, whole (data and GraphQL errors as
// received), with the client calling back on `queue`. A client failure
// prints the "Request error" line and ends the stream with that error
// unchanged. However the stream ends (finished, failed, or dropped by its
// reader) the client's subscription is cancelled.
template <class Subscription>
AsyncThrowingStream<GraphQLResult<typename Subscription::Data>> subscribe(
    const std::shared_ptr<ApolloClient>& apollo, std::shared_ptr<const Subscription> subscription,
    AnyScheduler queue = AnyScheduler::main()) {
  using Data = typename Subscription::Data;
  using Stream = AsyncThrowingStream<GraphQLResult<Data>>;
  return Stream([&](typename Stream::Continuation results) {
    std::shared_ptr<Cancellable> call = apollo->subscribe(
        subscription, queue, [results](const Result<GraphQLResult<Data>, Error>& result) {
          if (result.isFailure()) {
            printNetworkDiagnostic("Request error " + localizedDescription(result.error()));
            results.finish(result.error());
            return;
          }
          results.yield(result.value());
        });
    results.setOnTermination([call] {
      if (call) call->cancel();
    });
  });
}
