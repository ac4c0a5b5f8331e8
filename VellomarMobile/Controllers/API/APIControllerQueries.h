#pragma once

#include <utility>

#include "VellomarMobile/Controllers/API/APIAnswers.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Networking/ApolloRequests.h"

// The facade's query pairs, for the facade's own sources: kept out of
// APIController.h so that the view models that call the facade read neither
// the GraphQL client nor the JSON library.

template <class Query, class Map>
auto APIController::queryPublisher(Query query, RefreshableCachePolicy cachePolicy, Map map)
    -> AnyPublisher<std::invoke_result_t<Map, const typename Query::Data&>, NetworkError> {
  return recordPublisher(answerPublisher(anyOperation(std::move(query)), cachePolicy),
                         answerReader<Query>(std::move(map)));
}

template <class Query, class Map>
auto APIController::queryAsync(Query query, RefreshableCachePolicy cachePolicy, Map map)
    -> Task<std::invoke_result_t<Map, const typename Query::Data&>> {
  return recordFromAnswer(answerAsync(anyOperation(std::move(query)), cachePolicy),
                          answerReader<Query>(std::move(map)));
}
