/*
 * Builds a candidate's search key from its own fields and its accessors for employer and place.
 */
#include "VellomarMobile/Models/Candidates/Candidate.h"

#include "VellomarMobile/Models/Candidates/ProjectedCandidate.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"

SearchCandidate Candidate::searchRecord() const {
  // Without an address the three place texts are empty, not absent; the city is the address's
  // suburb. The designated initialisers must stay in the order in which the target type declares
  // its fields.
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
