#include "VellomarMobile/Models/Lookup/CandidatesByName.h"

#include "VellomarAPI/Sources/Operations/Queries/CandidatesByKeywordQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidatesByNameQuery.graphql.h"

// The pages of both candidate lookups are read as they are.
static_assert(CandidatesByNameProtocol<VellomarAPI::CandidatesByNameQuery::Data::CandidatesByName>);
static_assert(
    CandidatesByNameProtocol<VellomarAPI::CandidatesByKeywordQuery::Data::CandidatesByKeyword>);

TaskCandidate CandidateItem::taskCandidate() const {
  return {.id = id,
          .salutation = salutation,
          .firstName = firstName,
          .lastName = lastName,
          .avatarUrl = avatarUrl,
          .role = role,
          .city = city(),
          .state = state(),
          .country = country(),
          .candidateStatus = candidateStatus,
          .employerName = employerName};
}
