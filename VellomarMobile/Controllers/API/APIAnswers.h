#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Platform/Async/Task.h"
#include "Platform/GraphQL/ApolloClient.h"
#include "Platform/GraphQL/GraphQLOperation.h"
#include "Platform/Reactive/Publisher.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/Reactive/Scheduler.h"
#include "VellomarMobile/Networking/NetworkError.h"

// The facade's GraphQL calls, made once for every operation: they carry the
// checked answer (its "data" as the client checked it against the
// operation's selections) and the operation's own `Data` is made from it
// only where a record is read. Outcomes are those of the app's client calls
// (ApolloClientCalls.h): the publishers are sent at once and deliver on
// `queue`, the tasks are sent when awaited, and the mutation task prints the
// "Request error" line of a failed request.
//
// The typed calls generate the publisher and task machinery once for each
// operation's `Data`; here it exists once for the answer and once for each
// record type.

AnyPublisher<DataDict, NetworkError> fetchAnswer(const std::shared_ptr<ApolloClient>& apollo,
                                                 AnyGraphQLOperation query,
                                                 const AnyScheduler& queue,
                                                 CachePolicy cachePolicy);
Task<DataDict> fetchAnswer(std::shared_ptr<ApolloClient> apollo, AnyGraphQLOperation query,
                           CachePolicy cachePolicy);
// The result's objects are written to the client's store.
AnyPublisher<DataDict, NetworkError> mutateAnswer(const std::shared_ptr<ApolloClient>& apollo,
                                                  AnyGraphQLOperation mutation,
                                                  const AnyScheduler& queue);
Task<DataDict> mutateAnswer(std::shared_ptr<ApolloClient> apollo, AnyGraphQLOperation mutation);

// The operation as the network layer takes it.
template <class Operation>
AnyGraphQLOperation anyOperation(Operation operation) {
  return AnyGraphQLOperation(std::make_shared<const Operation>(std::move(operation)));
}

// A record read from an answer.
template <class Record>
using AnswerReader = std::function<Record(const DataDict&)>;

// `map` applied to the operation's `Data` over the answer.
template <class Operation, class Map,
          class Record = std::invoke_result_t<Map, const typename Operation::Data&>>
AnswerReader<Record> answerReader(Map map) {
  return [map = std::move(map)](const DataDict& answer) {
    return map(typename Operation::Data(answer));
  };
}

// The record read from each answer of `answer`. An answer the reader refuses
// (a DecodingError: a value of the wrong kind, a date that is no date-time)
// fails the publisher as NetworkError::other carrying that error instead of
// escaping the stream; a NetworkError of the request passes unchanged.
template <class Record>
AnyPublisher<Record, NetworkError> recordPublisher(
    const AnyPublisher<DataDict, NetworkError>& answer, AnswerReader<Record> read) {
  return answer.tryMap(std::move(read)).mapError(&networkError);
}

// The record read from the answer of `answer`, once it is awaited.
template <class Record>
Task<Record> recordFromAnswer(Task<DataDict> answer, AnswerReader<Record> read) {
  co_return read(co_await answer);
}
