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

// A kind's calls: `<key>DetailHomePublisher` and
// `<key>DetailDocumentsPublisher` (jobDetailHomePublisher).
#define VELLOMAR_RECORD_KIND_CALLS(Type, key)                 \
  const RecordCalls<Type> Type##DetailKind::calls{            \
      Facade<&APIController::key##DetailHomePublisher>::call, \
      Facade<&APIController::key##DetailDocumentsPublisher>::call};
VELLOMAR_RECORD_KINDS(VELLOMAR_RECORD_KIND_CALLS)
#undef VELLOMAR_RECORD_KIND_CALLS
