#pragma once

#include <memory>
#include <utility>
#include <variant>

#include "Platform/GraphQL/ApolloClient.h"
#include "VellomarMobile/Networking/ApolloClientCalls.h"
#include "VellomarMobile/Networking/RefreshableCachePolicy.h"

// One query bound to the client with a cache policy, for one call. Each call
// of `fetch` or `fetchAsync` sends the query again. Outcomes are those of
// the client calls (ApolloClientCalls.h).
template <class Query>
class ApolloFetchRequest {
 public:
  using QueryData = typename Query::Data;

  ApolloFetchRequest(std::shared_ptr<ApolloClient> apollo, Query query,
                     RefreshableCachePolicy cachePolicy)
      : apollo_(std::move(apollo)),
        query_(std::make_shared<const Query>(std::move(query))),
        cachePolicy_(cachePolicy.apolloPolicy()) {}

  const std::shared_ptr<ApolloClient>& apollo() const { return apollo_; }
  const Query& query() const { return *query_; }
  CachePolicy cachePolicy() const { return cachePolicy_; }

  // Sends the query now; the outcome is delivered on `queue`.
  AnyPublisher<QueryData, NetworkError> fetch(const AnyScheduler& queue) const {
    return ::fetch(apollo_, query_, queue, cachePolicy_);
  }
  Task<QueryData> fetchAsync() const { return ::fetch(apollo_, query_, cachePolicy_); }

 private:
  std::shared_ptr<ApolloClient> apollo_;
  std::shared_ptr<const Query> query_;
  CachePolicy cachePolicy_;
};

// One mutation bound to the client, for one call.
template <class Mutation>
class ApolloPerformRequest {
 public:
  using MutationData = typename Mutation::Data;

  ApolloPerformRequest(std::shared_ptr<ApolloClient> apollo, Mutation mutation,
                       bool publishResultToStore = true)
      : apollo_(std::move(apollo)),
        mutation_(std::make_shared<const Mutation>(std::move(mutation))),
        publishResultToStore_(publishResultToStore) {}

  const std::shared_ptr<ApolloClient>& apollo() const { return apollo_; }
  const Mutation& mutation() const { return *mutation_; }
  bool publishResultToStore() const { return publishResultToStore_; }

  // Sends the mutation now; the outcome is delivered on `queue`.
  AnyPublisher<MutationData, NetworkError> perform(const AnyScheduler& queue) const {
    return ::mutate(apollo_, mutation_, queue, publishResultToStore_);
  }
  Task<MutationData> performAsync() const {
    return ::mutate(apollo_, mutation_, publishResultToStore_);
  }

 private:
  std::shared_ptr<ApolloClient> apollo_;
  std::shared_ptr<const Mutation> mutation_;
  bool publishResultToStore_;
};
