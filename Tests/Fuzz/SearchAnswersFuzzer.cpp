// Hands any text to the API facade as the service's answer to the quick
// searches (all record kinds, and each kind alone) and to the task record
// picker's lookups (candidates, contacts and companies by name, jobs by
// title): each publisher ends with its page or a NetworkError, never with
// an escaped exception and never in silence.

#include <cstddef>
#include <cstdint>

#include "Tests/Fuzz/FacadeAnswers.h"
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"
#include "VellomarMobile/Models/Lookup/CompaniesByName.h"
#include "VellomarMobile/Models/Lookup/ContactsByName.h"
#include "VellomarMobile/Models/Lookup/JobsByTitle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FacadeAnswers facade;
  facade.answer(data, size);
  APIController& api = facade.api();
  facade.expectOutcomes(api.searchAllRecordsPublisher("an", 0, 25, true),
                        api.searchCandidatesPublisher("an", 0, 25, true),
                        api.searchContactsPublisher("an", 0, 25, true),
                        api.searchCompaniesPublisher("an", 0, 25, true),
                        api.searchJobsPublisher("an", 0, 25, true),
                        api.tasksCandidatesByNamePublisher("an", 0, 20, true),
                        api.tasksContactsByNamePublisher("an", 0, 20, true),
                        api.tasksCompaniesByNamePublisher("an", 0, 20, true),
                        api.tasksJobsByTitlePublisher("an", 0, 20, true));
  return 0;
}
