/*
 * Sends queries and mutations through one transport call and delivers their answers as plain
 * `DataDict`, so the publisher and task machinery does not depend on the operation's type. The
 * fetch and mutate functions only choose the cache policy and, for tasks, whether a failure is
 * printed; two helpers turn the transport's callback into a future or an awaited outcome.
 */
#include "VellomarMobile/Controllers/API/APIAnswers.h"

#include <optional>

#include "VellomarMobile/Networking/ApolloClientCalls.h"

// These send through the client's transport exactly what the client's own
// typed `fetch` and `perform` send, less their wrapping of the answer in the
// operation's `Data`.

namespace {

using APIAnswerHandler = std::function<void(const Result<GraphQLResult<DataDict>, Error>&)>;

// Starts one run of `operation` with the answer going to `handler` on the
// client's queue.
void apiAnswerSend(const std::shared_ptr<ApolloClient>& apollo, AnyGraphQLOperation operation,
                   CachePolicy cachePolicy, APIAnswerHandler handler) {
  // The immediate scheduler adds no queue change of its own, so the handler runs where the client
  // calls it. A caller that needs another queue has to switch afterwards, as the publisher form
  // does.
  apollo->networkTransport()->send(std::move(operation), cachePolicy, std::nullopt,
                                   AnyScheduler::immediate(), std::move(handler));
}

AnyPublisher<DataDict, NetworkError> apiAnswerPublisher(const std::shared_ptr<ApolloClient>& apollo,
                                                        AnyGraphQLOperation operation,
                                                        const AnyScheduler& queue,
                                                        CachePolicy cachePolicy) {
  // The capture by reference and the move out of `operation` hold only because the future runs
  // this closure once, before its constructor returns. A closure kept for later would read
  // parameters that are gone.
  Future<DataDict, NetworkError> future([&](Future<DataDict, NetworkError>::Promise promise) {
    apiAnswerSend(apollo, std::move(operation), cachePolicy,
                  [promise](const Result<GraphQLResult<DataDict>, Error>& result) {
                    promise(apollo_calls_detail::publisherOutcome(result));
                  });
  });
  // Only the delivery moves to `queue`. The future keeps its outcome, so a second subscriber gets
  // the same answer without a second request.
  return future.receive(queue);
}

Task<DataDict> apiAnswerAsync(std::shared_ptr<ApolloClient> apollo, AnyGraphQLOperation operation,
                              CachePolicy cachePolicy, bool printsFailure) {
  // The closure owns copies of the client and the operation, since the request starts only when
  // the task is awaited, when the caller's own may be gone.
  return apollo_calls_detail::awaitFirstOutcome<DataDict>(
      [apollo, operation, cachePolicy](APIAnswerHandler handler) {
        apiAnswerSend(apollo, operation, cachePolicy, std::move(handler));
      },
      printsFailure);
}

// The policy of the client's `perform` that writes the result to the store.
constexpr CachePolicy apiAnswerMutationPolicy = CachePolicy::fetchIgnoringCacheData;

}  // namespace

AnyPublisher<DataDict, NetworkError> fetchAnswer(const std::shared_ptr<ApolloClient>& apollo,
                                                 AnyGraphQLOperation query,
                                                 const AnyScheduler& queue,
                                                 CachePolicy cachePolicy) {
  return apiAnswerPublisher(apollo, std::move(query), queue, cachePolicy);
}

Task<DataDict> fetchAnswer(std::shared_ptr<ApolloClient> apollo, AnyGraphQLOperation query,
                           CachePolicy cachePolicy) {
  return apiAnswerAsync(std::move(apollo), std::move(query), cachePolicy,
                        /*printsFailure=*/false);
}

AnyPublisher<DataDict, NetworkError> mutateAnswer(const std::shared_ptr<ApolloClient>& apollo,
                                                  AnyGraphQLOperation mutation,
                                                  const AnyScheduler& queue) {
  return apiAnswerPublisher(apollo, std::move(mutation), queue, apiAnswerMutationPolicy);
}

Task<DataDict> mutateAnswer(std::shared_ptr<ApolloClient> apollo, AnyGraphQLOperation mutation) {
  return apiAnswerAsync(std::move(apollo), std::move(mutation), apiAnswerMutationPolicy,
                        /*printsFailure=*/true);
}
