/*
 * Serves candidates, contacts, companies and jobs to the record screens, each kind as a detail
 * record and as a page of documents, and also finds candidates by keyword. A fetching method
 * builds its query from the arguments and hands it on with a cache policy and a mapping function;
 * queryPublisher or queryAsync wraps the query, runs it and applies the mapping to the answer's
 * Data. The publisher and the task form of an operation share query, policy and mapping, so a
 * change to one belongs in the other too. The notes and recruiter operations build no query and
 * yield nothing. No state is kept between calls.
 */
#include <iostream>
#include <utility>

#include "VellomarAPI/Sources/Operations/Queries/CandidateDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidateDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidatesByKeywordQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CompanyDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CompanyDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobDocumentsQuery.graphql.h"
#include "VellomarMobile/Controllers/API/APIControllerQueries.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Candidates/CandidateListRows.h"
#include "VellomarMobile/Models/Candidates/DocumentsData.h"
#include "VellomarMobile/Models/Companies/Company.h"
#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Models/Jobs/Job.h"
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"

// The record screens' operations. The four record kinds differ only in
// their operations and root fields; the documents pages of all four are
// read by one mapping.

namespace {

using VellomarAPI::CandidateDetailQuery;
using VellomarAPI::CandidateDocumentsQuery;
using VellomarAPI::CandidatesByKeywordQuery;
using VellomarAPI::CompanyDetailQuery;
using VellomarAPI::CompanyDocumentsQuery;
using VellomarAPI::ContactDetailQuery;
using VellomarAPI::ContactDocumentsQuery;
using VellomarAPI::JobDetailQuery;
using VellomarAPI::JobDocumentsQuery;

// The line a detail publisher prints before it fetches, whatever the
// session or the store.
void recordDetailAnnounce(const char* query, std::int64_t id) {
  // For id 42 the candidate screen's line reads "APIController CandidateDetailQuery 42". The flush
  // pushes it out at once, so it is visible even while the fetch is still waiting.
  std::cout << "APIController " << query << ' ' << id << '\n' << std::flush;
}

// This function and the ones after it are passed as the map argument of queryPublisher and
// queryAsync. Those templates derive their result type from calling the map with the query's own
// Data, so CandidateDetailQuery with recordCandidate gives a publisher or task of Candidate. A map
// that cannot take that Data does not compile, which keeps a query and its mapping paired.
Candidate recordCandidate(const CandidateDetailQuery::Data& data) {
  return Candidate::from(data.candidateDetail());
}
Contact recordContact(const ContactDetailQuery::Data& data) {
  return Contact::from(data.contactDetail());
}
Company recordCompany(const CompanyDetailQuery::Data& data) {
  return Company::from(data.companyDetail());
}
Job recordJob(const JobDetailQuery::Data& data) {
  return Job::from(data.jobDetail());
}
// Reads the same root field name as recordCandidate, but from the Data of the documents query,
// hence a function of its own. All four documents mappings return DocumentsData, so callers handle
// one page type whatever the record kind.
DocumentsData recordCandidateDocuments(const CandidateDocumentsQuery::Data& data) {
  return DocumentsData::from(data.candidateDetail());
}
DocumentsData recordContactDocuments(const ContactDocumentsQuery::Data& data) {
  return DocumentsData::from(data.contactDetail());
}
DocumentsData recordCompanyDocuments(const CompanyDocumentsQuery::Data& data) {
  return DocumentsData::from(data.companyDetail());
}
DocumentsData recordJobDocuments(const JobDocumentsQuery::Data& data) {
  return DocumentsData::from(data.jobDetail());
}
// Unlike the mappings above, this one reads a search result rather than a single record's root
// field.
CandidatesByName recordKeywordMatches(const CandidatesByKeywordQuery::Data& data) {
  return CandidatesByName::from(data.candidatesByKeyword());
}

}  // namespace

// ---- Candidates --------------------------------------------------------------

AnyPublisher<Candidate, NetworkError> APIController::candidateDetailHomePublisher(std::int64_t id,
                                                                                  bool isRefresh) {
  CandidateDetailQuery query(id);
  // Printed when the method is called, not when someone subscribes: two subscriptions to one
  // returned publisher still give one line, while two calls give two.
  recordDetailAnnounce("CandidateDetailQuery", id);
  // The query is a named local, so it is moved into queryPublisher's by-value parameter; it must
  // not be used after this statement.
  return queryPublisher(std::move(query), RefreshableCachePolicy::cacheDataAndFetch(isRefresh),
                        recordCandidate);
}

// Gives the same Candidate as the publisher form but prints no line. The body is no coroutine: the
// query is built during the call itself, and the task made by queryAsync is passed straight on to
// the caller.
Task<Candidate> APIController::candidateDetailHomeAsync(std::int64_t id, bool isRefresh) {
  return queryAsync(CandidateDetailQuery(id), RefreshableCachePolicy::cacheDataAndFetch(isRefresh),
                    recordCandidate);
}

AnyPublisher<std::vector<CandidateNote>, NetworkError> APIController::candidateDetailNotesPublisher(
    std::int64_t) {
  return Empty<std::vector<CandidateNote>, NetworkError>();
}

// The co_return makes this body a coroutine, unlike the methods that forward queryAsync's task.
// Awaiting it gives an empty vector, whereas the publisher form is an Empty that is given no
// vector to deliver.
Task<std::vector<CandidateNote>> APIController::getCandidateDetailNotesAsync(std::int64_t) {
  co_return std::vector<CandidateNote>{};
}

AnyPublisher<DocumentsData, NetworkError> APIController::candidateDetailDocumentsPublisher(
    std::int64_t id, int offset, int limit, bool isRefresh) {
  // Offset and limit reach the query exactly as given, with no clamping here, so a caller paging
  // by 20 passes 0 and 20, then 20 and 20. Both are plain ints, so swapping them would still
  // compile.
  return queryPublisher(CandidateDocumentsQuery(id, offset, limit),
                        RefreshableCachePolicy::cacheDataAndFetch(isRefresh),
                        recordCandidateDocuments);
}

Task<DocumentsData> APIController::candidateDetailDocumentsAsync(std::int64_t id, int offset,
                                                                 int limit, bool isRefresh) {
  return queryAsync(CandidateDocumentsQuery(id, offset, limit),
                    RefreshableCachePolicy::cacheDataAndFetch(isRefresh), recordCandidateDocuments);
}

// ---- Contacts ----------------------------------------------------------------

AnyPublisher<Contact, NetworkError> APIController::contactDetailHomePublisher(std::int64_t id,
                                                                              bool isRefresh) {
  // Follows the candidate steps with the contact query and mapping. The name in the announcement
  // is a plain string, not derived from the query type, so the two have to be kept in step by
  // hand.
  ContactDetailQuery query(id);
  recordDetailAnnounce("ContactDetailQuery", id);
  return queryPublisher(std::move(query), RefreshableCachePolicy::cacheDataAndFetch(isRefresh),
                        recordContact);
}

Task<Contact> APIController::contactDetailHomeAsync(std::int64_t id, bool isRefresh) {
  return queryAsync(ContactDetailQuery(id), RefreshableCachePolicy::cacheDataAndFetch(isRefresh),
                    recordContact);
}

AnyPublisher<DocumentsData, NetworkError> APIController::contactDetailDocumentsPublisher(
    std::int64_t id, int offset, int limit, bool isRefresh) {
  // The documents publishers print no line; among the publishers here, only the detail ones
  // announce themselves.
  return queryPublisher(ContactDocumentsQuery(id, offset, limit),
                        RefreshableCachePolicy::cacheDataAndFetch(isRefresh),
                        recordContactDocuments);
}

Task<DocumentsData> APIController::contactDetailDocumentsAsync(std::int64_t id, int offset,
                                                               int limit, bool isRefresh) {
  return queryAsync(ContactDocumentsQuery(id, offset, limit),
                    RefreshableCachePolicy::cacheDataAndFetch(isRefresh), recordContactDocuments);
}

// ---- Companies ---------------------------------------------------------------

AnyPublisher<Company, NetworkError> APIController::companyDetailHomePublisher(std::int64_t id,
                                                                              bool isRefresh) {
  CompanyDetailQuery query(id);
  recordDetailAnnounce("CompanyDetailQuery", id);
  // The value of isRefresh only shapes the cache policy; the query and the mapping are the same
  // for a first load and a refresh.
  return queryPublisher(std::move(query), RefreshableCachePolicy::cacheDataAndFetch(isRefresh),
                        recordCompany);
}

Task<Company> APIController::companyDetailHomeAsync(std::int64_t id, bool isRefresh) {
  return queryAsync(CompanyDetailQuery(id), RefreshableCachePolicy::cacheDataAndFetch(isRefresh),
                    recordCompany);
}

AnyPublisher<DocumentsData, NetworkError> APIController::companyDetailDocumentsPublisher(
    std::int64_t id, int offset, int limit, bool isRefresh) {
  return queryPublisher(CompanyDocumentsQuery(id, offset, limit),
                        RefreshableCachePolicy::cacheDataAndFetch(isRefresh),
                        recordCompanyDocuments);
}

Task<DocumentsData> APIController::companyDetailDocumentsAsync(std::int64_t id, int offset,
                                                               int limit, bool isRefresh) {
  // Same query arguments and policy as the publisher form, so a page asked for either way is
  // fetched under the same terms.
  return queryAsync(CompanyDocumentsQuery(id, offset, limit),
                    RefreshableCachePolicy::cacheDataAndFetch(isRefresh), recordCompanyDocuments);
}

// ---- Jobs ----------------------------------------------------------------------

AnyPublisher<Job, NetworkError> APIController::jobDetailHomePublisher(std::int64_t id,
                                                                      bool isRefresh) {
  JobDetailQuery query(id);
  recordDetailAnnounce("JobDetailQuery", id);
  // A failure reaches the subscriber as a NetworkError, which is part of the publisher's type; the
  // Task returned by the async form names no error type.
  return queryPublisher(std::move(query), RefreshableCachePolicy::cacheDataAndFetch(isRefresh),
                        recordJob);
}

Task<Job> APIController::jobDetailHomeAsync(std::int64_t id, bool isRefresh) {
  return queryAsync(JobDetailQuery(id), RefreshableCachePolicy::cacheDataAndFetch(isRefresh),
                    recordJob);
}

AnyPublisher<DocumentsData, NetworkError> APIController::jobDetailDocumentsPublisher(
    std::int64_t id, int offset, int limit, bool isRefresh) {
  return queryPublisher(JobDocumentsQuery(id, offset, limit),
                        RefreshableCachePolicy::cacheDataAndFetch(isRefresh), recordJobDocuments);
}

Task<DocumentsData> APIController::jobDetailDocumentsAsync(std::int64_t id, int offset, int limit,
                                                           bool isRefresh) {
  return queryAsync(JobDocumentsQuery(id, offset, limit),
                    RefreshableCachePolicy::cacheDataAndFetch(isRefresh), recordJobDocuments);
}

// ---- Recruiters and keyword matches ------------------------------------------

AnyPublisher<std::vector<Recruiter>, NetworkError> APIController::getRecruitersPublisher(
    const std::vector<std::int64_t>&) {
  return Empty<std::vector<Recruiter>, NetworkError>();
}

Task<std::vector<Recruiter>> APIController::getRecruitersAsync(std::vector<std::int64_t>) {
  co_return std::vector<Recruiter>{};
}

AnyPublisher<CandidatesByName, NetworkError> APIController::candidatesByKeywordPublisher(
    const std::vector<std::string>& keywords, bool matchAll, std::int64_t excludingJobId,
    int offset, int limit) {
  // The policy is ignoreCache, the one fetch here that does not use cacheDataAndFetch, which is
  // why the method has no isRefresh parameter. The keyword list, even an empty one, goes to the
  // query unchanged, as do matchAll and excludingJobId.
  return queryPublisher(CandidatesByKeywordQuery(keywords, matchAll, excludingJobId, offset, limit),
                        RefreshableCachePolicy::ignoreCache(), recordKeywordMatches);
}

Task<CandidatesByName> APIController::candidatesByKeywordAsync(std::vector<std::string> keywords,
                                                               bool matchAll,
                                                               std::int64_t excludingJobId,
                                                               int offset, int limit) {
  // The task form owns its keyword vector and so can move it into the query, while the publisher
  // form has only a const reference. No other argument reads keywords, so the order in which the
  // arguments are evaluated does not matter.
  return queryAsync(
      CandidatesByKeywordQuery(std::move(keywords), matchAll, excludingJobId, offset, limit),
      RefreshableCachePolicy::ignoreCache(), recordKeywordMatches);
}
