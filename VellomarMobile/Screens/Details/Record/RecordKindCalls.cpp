// The facade's calls each record kind loads through, beside the facade's
// declaration, so that a kind's description names them without reading it.

#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailKind.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailKind.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailKind.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailKind.h"

namespace {

// A call of the facade's (`Call`, a member) as a plain function of the facade.
template <auto Call>
struct Facade;
template <class Result, class... Arguments, Result (APIController::*Call)(Arguments...)>
struct Facade<Call> {
  static Result call(APIController& api, Arguments... arguments) {
    return (api.*Call)(arguments...);
  }
};

// A kind's calls: its record's and its documents' (`Detail`, `Documents`).
template <class Record, class... DetailArguments, class... DocumentsArguments>
constexpr RecordCalls<Record> recordCalls(
    AnyPublisher<Record, NetworkError> (*detail)(DetailArguments...),
    AnyPublisher<DocumentsData, NetworkError> (*documents)(DocumentsArguments...)) {
  return {detail, documents};
}
template <auto Detail, auto Documents>
constexpr auto facadeCalls = recordCalls(Facade<Detail>::call, Facade<Documents>::call);

using Api = APIController;

}  // namespace

// Each kind's calls: `<key>DetailHomePublisher` and `<key>DetailDocumentsPublisher`.
const RecordCalls<Candidate> CandidateDetailKind::calls =
    facadeCalls<&Api::candidateDetailHomePublisher, &Api::candidateDetailDocumentsPublisher>;
const RecordCalls<Company> CompanyDetailKind::calls =
    facadeCalls<&Api::companyDetailHomePublisher, &Api::companyDetailDocumentsPublisher>;
const RecordCalls<Contact> ContactDetailKind::calls =
    facadeCalls<&Api::contactDetailHomePublisher, &Api::contactDetailDocumentsPublisher>;
const RecordCalls<Job> JobDetailKind::calls =
    facadeCalls<&Api::jobDetailHomePublisher, &Api::jobDetailDocumentsPublisher>;
