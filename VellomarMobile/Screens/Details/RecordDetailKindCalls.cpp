// The facade's calls each record kind loads through, beside the facade's
// declaration, so that a kind's description names them without reading it.

#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Candidates/DocumentsData.h"
#include "VellomarMobile/Models/Companies/Company.h"
#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Models/Jobs/Job.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailKind.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailKind.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailKind.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailKind.h"

// Hands back the facade's publisher as it is. Nothing is subscribed, stored or mapped here, so a
// failed load reaches the caller as the publisher's NetworkError.
AnyPublisher<Candidate, NetworkError> CandidateDetailKind::detailPublisher(APIController& api,
                                                                           std::int64_t id,
                                                                           bool isRefresh) {
  return api.candidateDetailHomePublisher(id, isRefresh);
}
// The page window goes on unchanged: offset 20 with limit 10 reaches the facade as 20 and 10. Both
// are int, so swapping them would still compile.
AnyPublisher<DocumentsData, NetworkError> CandidateDetailKind::documentsPublisher(
    APIController& api, std::int64_t id, int offset, int limit, bool isRefresh) {
  return api.candidateDetailDocumentsPublisher(id, offset, limit, isRefresh);
}

// Company in the result type ties this to the facade's company call; the id is a bare number and
// cannot tell which kind of record it belongs to.
AnyPublisher<Company, NetworkError> CompanyDetailKind::detailPublisher(APIController& api,
                                                                       std::int64_t id,
                                                                       bool isRefresh) {
  return api.companyDetailHomePublisher(id, isRefresh);
}
// The documents calls of all four kinds take the same arguments and publish DocumentsData, so the
// compiler would not notice another kind's call here. Only the name in the body selects company
// documents.
AnyPublisher<DocumentsData, NetworkError> CompanyDetailKind::documentsPublisher(
    APIController& api, std::int64_t id, int offset, int limit, bool isRefresh) {
  return api.companyDetailDocumentsPublisher(id, offset, limit, isRefresh);
}

AnyPublisher<Contact, NetworkError> ContactDetailKind::detailPublisher(APIController& api,
                                                                       std::int64_t id,
                                                                       bool isRefresh) {
  return api.contactDetailHomePublisher(id, isRefresh);
}
// The signature matches the other kinds' because the Documents tabs are built on one page view
// model, whatever the kind.
AnyPublisher<DocumentsData, NetworkError> ContactDetailKind::documentsPublisher(
    APIController& api, std::int64_t id, int offset, int limit, bool isRefresh) {
  return api.contactDetailDocumentsPublisher(id, offset, limit, isRefresh);
}

// The shared templates reach this by its name on the kind, so a change to the name or the
// parameters has to be made in all four kinds together.
AnyPublisher<Job, NetworkError> JobDetailKind::detailPublisher(APIController& api, std::int64_t id,
                                                               bool isRefresh) {
  return api.jobDetailHomePublisher(id, isRefresh);
}
AnyPublisher<DocumentsData, NetworkError> JobDetailKind::documentsPublisher(APIController& api,
                                                                            std::int64_t id,
                                                                            int offset, int limit,
                                                                            bool isRefresh) {
  return api.jobDetailDocumentsPublisher(id, offset, limit, isRefresh);
}
