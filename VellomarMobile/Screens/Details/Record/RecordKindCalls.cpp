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

}  // namespace
// Each kind's calls: `<key>DetailHomePublisher` and `<key>DetailDocumentsPublisher`.
const RecordCalls<Candidate> CandidateDetailKind::calls{
    Facade<&APIController::candidateDetailHomePublisher>::call,
    Facade<&APIController::candidateDetailDocumentsPublisher>::call};
const RecordCalls<Company> CompanyDetailKind::calls{
    Facade<&APIController::companyDetailHomePublisher>::call,
    Facade<&APIController::companyDetailDocumentsPublisher>::call};
const RecordCalls<Contact> ContactDetailKind::calls{
    Facade<&APIController::contactDetailHomePublisher>::call,
    Facade<&APIController::contactDetailDocumentsPublisher>::call};
const RecordCalls<Job> JobDetailKind::calls{
    Facade<&APIController::jobDetailHomePublisher>::call,
    Facade<&APIController::jobDetailDocumentsPublisher>::call};
