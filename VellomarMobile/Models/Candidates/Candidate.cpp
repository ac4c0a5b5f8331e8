#include "VellomarMobile/Models/Candidates/Candidate.h"

#include "VellomarAPI/Sources/Operations/Queries/CandidateDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactDetailQuery.graphql.h"
#include "VellomarMobile/Models/Candidates/ProjectedCandidate.h"
#include "VellomarMobile/Models/User/PreviewData.h"

// The candidate detail answer and a contact's linked candidate are read as
// they are.
static_assert(CandidateProtocol<VellomarAPI::CandidateDetailQuery::Data::CandidateDetail>);
static_assert(ProjectedCandidateProtocol<
              VellomarAPI::ContactDetailQuery::Data::ContactDetail::ProjectedCandidate>);

SearchCandidate Candidate::searchRecord() const {
  return SearchCandidate::make(id, candidateStatus,
                               {.firstName = firstName,
                                .lastName = lastName,
                                .salutation = salutation,
                                .jobTitle = jobTitle,
                                .companyName = companyName(),
                                .email = email,
                                .mobile = mobile,
                                .phone = phone,
                                .avatarUrl = avatarUrl,
                                .resumeUrl = resumeUrl,
                                .city = city(),
                                .state = state(),
                                .country = country()});
}

std::optional<std::vector<Candidate>>& Candidate::preview() {
  static std::optional<std::vector<Candidate>> value =
      []() -> std::optional<std::vector<Candidate>> {
    auto candidates = loadPreviewData<Candidates>("PreviewCandidates", datedPreviewDecoder());
    if (!candidates) return std::nullopt;
    return std::move(candidates->data);
  }();
  return value;
}
