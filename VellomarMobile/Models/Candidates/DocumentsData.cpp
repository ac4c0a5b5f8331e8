/*
 * Checks at compile time that each documents query's record type meets the protocol
 * DocumentsData::from requires. If a selection set stops offering a range of attachments in the
 * expected form, the build stops here, even where no code calls from with that type.
 */
#include "VellomarMobile/Models/Candidates/DocumentsData.h"

#include "VellomarAPI/Sources/Operations/Queries/CandidateDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CompanyDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobDocumentsQuery.graphql.h"

// The four documents answers are read as they are.
static_assert(DocumentsDataProtocol<VellomarAPI::CandidateDocumentsQuery::Data::CandidateDetail>);
static_assert(DocumentsDataProtocol<VellomarAPI::ContactDocumentsQuery::Data::ContactDetail>);
static_assert(DocumentsDataProtocol<VellomarAPI::CompanyDocumentsQuery::Data::CompanyDetail>);
static_assert(DocumentsDataProtocol<VellomarAPI::JobDocumentsQuery::Data::JobDetail>);
