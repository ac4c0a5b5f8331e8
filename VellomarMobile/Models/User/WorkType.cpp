#include "VellomarMobile/Models/User/WorkType.h"

#include "VellomarAPI/Sources/Operations/Queries/CandidateDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobDetailQuery.graphql.h"

// The work types of a candidate's wished-for employment and of a job are read
// from their detail answers as they are.
using CandidateEmployment =
    VellomarAPI::CandidateDetailQuery::Data::CandidateDetail::IdealEmployment;
static_assert(WorkTypeProtocol<CandidateEmployment::EmploymentType::WorkType>);
static_assert(WorkTypeProtocol<CandidateEmployment::OtherEmploymentType::WorkType>);
static_assert(WorkTypeProtocol<VellomarAPI::JobDetailQuery::Data::JobDetail::WorkType>);
