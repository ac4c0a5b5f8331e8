#include "VellomarMobile/Models/Tasks/TasksByDateRange.h"

#include "VellomarAPI/Sources/Operations/Queries/UserTasksByDateRangeQuery.graphql.h"

// The tasks query's page is read as it is.
static_assert(
    TasksByDateRangeProtocol<VellomarAPI::UserTasksByDateRangeQuery::Data::UserTasksByDateRange>);
