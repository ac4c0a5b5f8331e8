/*
 * Checks at compile time that the pages of the quick-search queries fit SearchRecordListProtocol,
 * and codes the kind of a search record. The two coding directions are not symmetric: encoding
 * accepts a kind the app does not know, decoding does not.
 */
#include "VellomarMobile/Models/Search/SearchRecord.h"

#include "Platform/Foundation/Coding.h"

#include "VellomarAPI/Sources/Operations/Queries/QuickSearchAllQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchCandidatesQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchCompaniesQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchContactsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchJobsQuery.graphql.h"
#include "VellomarMobile/Models/Search/SearchRecordList.h"

// The pages of the five quick searches are read as they are.
static_assert(SearchRecordListProtocol<VellomarAPI::QuickSearchAllQuery::Data::QuickSearchAll>);
static_assert(
    SearchRecordListProtocol<VellomarAPI::QuickSearchCandidatesQuery::Data::QuickSearchCandidates>);
static_assert(
    SearchRecordListProtocol<VellomarAPI::QuickSearchContactsQuery::Data::QuickSearchContacts>);
static_assert(
    SearchRecordListProtocol<VellomarAPI::QuickSearchCompaniesQuery::Data::QuickSearchCompanies>);
static_assert(SearchRecordListProtocol<VellomarAPI::QuickSearchJobsQuery::Data::QuickSearchJobs>);

void Coding<GraphQLEnum<VellomarAPI::SearchRecordType>>::encode(
    Encoder& encoder, const GraphQLEnum<VellomarAPI::SearchRecordType>& value) {
  // Writes the raw text rather than the known value, which an unknown kind does not have.
  encoder.encode(value.rawValue());
}

GraphQLEnum<VellomarAPI::SearchRecordType>
Coding<GraphQLEnum<VellomarAPI::SearchRecordType>>::decode(const Decoder& decoder) {
  // Decodes the plain enum, then wraps it, so unknown text fails here instead of becoming an
  // unknown kind: "COMPANY" reads back, "company" throws.
  return decoder.decode<VellomarAPI::SearchRecordType>();
}
