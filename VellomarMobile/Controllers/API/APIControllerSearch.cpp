/*
 * Runs the quick searches, one over all records and one for each record kind, and returns every
 * result as a SearchRecordList. A method puts the text and paging values into its query, picks the
 * cache policy from isRefresh, and passes both with a page mapping to queryPublisher or
 * queryAsync, which runs the query and maps the answer. As the result type is shared, a caller can
 * switch between searches without changing how it reads the page. Nothing is remembered between
 * calls, so the caller keeps track of the text and offset.
 */
#include <utility>

#include "VellomarAPI/Sources/Operations/Queries/QuickSearchAllQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchCandidatesQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchCompaniesQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchContactsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchJobsQuery.graphql.h"
#include "VellomarMobile/Controllers/API/APIControllerQueries.h"

// The five quick searches differ only in their operation and root field.
// The search text travels as the "searchText" variable, never inside the
// document, so quotes or a "$" in it change nothing but what is searched.

namespace {

using VellomarAPI::QuickSearchAllQuery;
using VellomarAPI::QuickSearchCandidatesQuery;
using VellomarAPI::QuickSearchCompaniesQuery;
using VellomarAPI::QuickSearchContactsQuery;
using VellomarAPI::QuickSearchJobsQuery;

// Each page mapping takes the Data of its own query and picks out that query's root field. The
// shared return type does not hide a mix-up: the templates call the mapping with the query's Data,
// so a mapping that cannot accept it fails to compile.
SearchRecordList quickSearchAllPage(const QuickSearchAllQuery::Data& data) {
  return SearchRecordList::from(data.quickSearchAll());
}
SearchRecordList quickSearchCandidatesPage(const QuickSearchCandidatesQuery::Data& data) {
  return SearchRecordList::from(data.quickSearchCandidates());
}
SearchRecordList quickSearchContactsPage(const QuickSearchContactsQuery::Data& data) {
  return SearchRecordList::from(data.quickSearchContacts());
}
SearchRecordList quickSearchCompaniesPage(const QuickSearchCompaniesQuery::Data& data) {
  return SearchRecordList::from(data.quickSearchCompanies());
}
SearchRecordList quickSearchJobsPage(const QuickSearchJobsQuery::Data& data) {
  return SearchRecordList::from(data.quickSearchJobs());
}

}  // namespace

AnyPublisher<SearchRecordList, NetworkError> APIController::searchAllRecordsPublisher(
    const std::string& searchText, int offset, int limit, bool isRefresh) {
  // The text is passed on as received, with no trimming and no check for an empty string, so a
  // caller that wants to skip blank searches has to do so before calling.
  return queryPublisher(QuickSearchAllQuery(searchText, offset, limit),
                        RefreshableCachePolicy::cacheDataAndFetch(isRefresh), quickSearchAllPage);
}

Task<SearchRecordList> APIController::searchAllRecordsAsync(std::string searchText, int offset,
                                                            int limit, bool isRefresh) {
  // The by-value searchText is this method's own copy, so it can be moved into the query; it must
  // not be read after that.
  return queryAsync(QuickSearchAllQuery(std::move(searchText), offset, limit),
                    RefreshableCachePolicy::cacheDataAndFetch(isRefresh), quickSearchAllPage);
}

AnyPublisher<SearchRecordList, NetworkError> APIController::searchCandidatesPublisher(
    const std::string& searchText, int offset, int limit, bool isRefresh) {
  // With a limit of 25, the third page is asked for with offset 50. The offset counts records to
  // skip, not pages, and the caller works it out.
  return queryPublisher(QuickSearchCandidatesQuery(searchText, offset, limit),
                        RefreshableCachePolicy::cacheDataAndFetch(isRefresh),
                        quickSearchCandidatesPage);
}

Task<SearchRecordList> APIController::searchCandidatesAsync(std::string searchText, int offset,
                                                            int limit, bool isRefresh) {
  return queryAsync(QuickSearchCandidatesQuery(std::move(searchText), offset, limit),
                    RefreshableCachePolicy::cacheDataAndFetch(isRefresh),
                    quickSearchCandidatesPage);
}

AnyPublisher<SearchRecordList, NetworkError> APIController::searchContactsPublisher(
    const std::string& searchText, int offset, int limit, bool isRefresh) {
  return queryPublisher(QuickSearchContactsQuery(searchText, offset, limit),
                        RefreshableCachePolicy::cacheDataAndFetch(isRefresh),
                        quickSearchContactsPage);
}

Task<SearchRecordList> APIController::searchContactsAsync(std::string searchText, int offset,
                                                          int limit, bool isRefresh) {
  // Uses the same query, policy and mapping as the publisher form, so both read a contacts page
  // alike.
  return queryAsync(QuickSearchContactsQuery(std::move(searchText), offset, limit),
                    RefreshableCachePolicy::cacheDataAndFetch(isRefresh), quickSearchContactsPage);
}

AnyPublisher<SearchRecordList, NetworkError> APIController::searchCompaniesPublisher(
    const std::string& searchText, int offset, int limit, bool isRefresh) {
  return queryPublisher(QuickSearchCompaniesQuery(searchText, offset, limit),
                        RefreshableCachePolicy::cacheDataAndFetch(isRefresh),
                        quickSearchCompaniesPage);
}

Task<SearchRecordList> APIController::searchCompaniesAsync(std::string searchText, int offset,
                                                           int limit, bool isRefresh) {
  // The query is built while this call runs, since the method is no coroutine and only forwards
  // the task from queryAsync.
  return queryAsync(QuickSearchCompaniesQuery(std::move(searchText), offset, limit),
                    RefreshableCachePolicy::cacheDataAndFetch(isRefresh), quickSearchCompaniesPage);
}

AnyPublisher<SearchRecordList, NetworkError> APIController::searchJobsPublisher(
    const std::string& searchText, int offset, int limit, bool isRefresh) {
  return queryPublisher(QuickSearchJobsQuery(searchText, offset, limit),
                        RefreshableCachePolicy::cacheDataAndFetch(isRefresh), quickSearchJobsPage);
}

Task<SearchRecordList> APIController::searchJobsAsync(std::string searchText, int offset, int limit,
                                                      bool isRefresh) {
  // A further search kind would need the same set of parts: a query, a page mapping in the unnamed
  // namespace, and a publisher and task pair that use both.
  return queryAsync(QuickSearchJobsQuery(std::move(searchText), offset, limit),
                    RefreshableCachePolicy::cacheDataAndFetch(isRefresh), quickSearchJobsPage);
}
