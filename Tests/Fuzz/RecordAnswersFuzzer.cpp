// Hands any text to the API facade as the service's answer to the record
// calls (a candidate's, contact's, company's or job's details, each record
// kind's documents, the keyword search of candidates, the users): each
// publisher ends with its record or a NetworkError, never with an escaped
// exception and never in silence.

#include <cstddef>
#include <cstdint>

#include "Tests/Fuzz/FacadeAnswers.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Candidates/DocumentsData.h"
#include "VellomarMobile/Models/Companies/Company.h"
#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Models/Jobs/Job.h"
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FacadeAnswers facade;
  facade.answer(data, size);
  APIController& api = facade.api();
  facade.expectOutcomes(
      api.candidateDetailHomePublisher(2001, true), api.contactDetailHomePublisher(3001, true),
      api.companyDetailHomePublisher(4001, true), api.jobDetailHomePublisher(5001, true),
      api.candidateDetailDocumentsPublisher(2001, 0, 20, true),
      api.contactDetailDocumentsPublisher(3001, 0, 20, true),
      api.companyDetailDocumentsPublisher(4001, 0, 20, true),
      api.jobDetailDocumentsPublisher(5001, 0, 20, true),
      api.candidatesByKeywordPublisher({"swift", "ios"}, true, 5001, 0, 20),
      api.usersPublisher(0, 50, true));
  return 0;
}
