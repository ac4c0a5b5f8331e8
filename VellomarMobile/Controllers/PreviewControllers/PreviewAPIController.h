#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Candidates/CandidateListRows.h"
#include "VellomarMobile/Models/Candidates/DocumentsData.h"
#include "VellomarMobile/Models/Search/SearchRecord.h"
#include "VellomarMobile/Models/Shared/Recruiter.h"

// The one account that the design-time facade lets in. Its creator names
// it (the design-time configuration); no credentials are built in.
struct PreviewAccount {
  std::string userId{};
  std::string password{};
};

// The facade for design-time previews: sign-in, the current user, the
// task list, the interview list, the quick searches and the candidate's
// detail, notes and documents answer from sample data (the app's samples
// and a few records built here), without a client, a session, the network,
// the keychain or a log line. Every operation it does not override behaves
// as the facade's, so it goes to the service and fails without a session.
//
// Answers "at once" come during the subscription on the subscribing thread;
// delayed ones, and the waits of the awaitable twins, run on the facade's
// queue. Nothing it answers changes any state: completing a sample task
// leaves it open.
class PreviewAPIController : public APIController {
 public:
  PreviewAPIController(ControllerDependencies dependencies, PreviewAccount account,
                       std::shared_ptr<URLSession> session = nullptr,
                       std::optional<AnySchedulerOf<DispatchQueue>> queue = std::nullopt,
                       AuthenticationAPI authAPI = AuthenticationAPI());

  // The preview session joined with the sample user, when the user id and
  // the password are exactly the account's (no trimming, no case folding);
  // otherwise NetworkError::unauthorized(401, "Bad credentials"). Nothing is
  // stored or registered.
  AnyPublisher<AuthenticatedUser, NetworkError> loginWithPasswordPublisher(
      const std::string& userId, const std::string& password) override;
  Task<AuthenticatedUser> loginWithPasswordAsync(std::string userId, std::string password) override;
  // The session with the sample user; NetworkError::invalidResponse(0) when
  // the app has no sample user.
  AnyPublisher<AuthenticatedUser, NetworkError> loadCurrentUserPublisher(
      const DataAPI& dataAPI) override;
  Task<AuthenticatedUser> loadCurrentUserAsync(DataAPI dataAPI) override;

  // No value.
  AnyPublisher<UserList, NetworkError> usersPublisher(int offset, int limit,
                                                      bool isRefresh) override;
  using APIController::usersPublisher;
  AnyPublisher<FilteredCalendarByDateRange, NetworkError> calendarPublisher(
      Date start, Date end, Date overdue, bool includeOverdue, const std::string& timezoneId,
      int offset, int limit) override;
  // Two sample tasks, 12 and 4 days before the day of `start`, the second
  // completed, whatever the other arguments.
  AnyPublisher<TasksByDateRange, NetworkError> tasksPublisher(Date start, Date end, Date overdue,
                                                              bool includeCompleted,
                                                              bool includeOverdue,
                                                              VellomarAPI::UserTaskSort orderBy,
                                                              int offset, int limit) override;
  // No value, and nothing changes.
  AnyPublisher<UpdateUserTaskCompletion, NetworkError> taskCompletedPublisher(
      std::int64_t id, bool completed) override;
  AnyPublisher<CandidatesByName, NetworkError> tasksCandidatesByNamePublisher(
      const std::string& name, int offset, int limit, bool isRefresh) override;
  AnyPublisher<ContactsByName, NetworkError> tasksContactsByNamePublisher(const std::string& name,
                                                                          int offset, int limit,
                                                                          bool isRefresh) override;
  AnyPublisher<CompaniesByName, NetworkError> tasksCompaniesByNamePublisher(
      const std::string& name, int offset, int limit, bool isRefresh) override;
  AnyPublisher<JobsByTitle, NetworkError> tasksJobsByTitlePublisher(const std::string& title,
                                                                    int offset, int limit,
                                                                    bool isRefresh) override;
  // One sample interview, 12 days before the day of `start`.
  AnyPublisher<InterviewsByDateRange, NetworkError> interviewsPublisher(Date start, Date end,
                                                                        int offset,
                                                                        int limit) override;

  // The sample records that match the text (see `searchPreviewPage`); the
  // publishers deliver after 1.2 s, the twins at once.
  AnyPublisher<SearchRecordList, NetworkError> searchAllRecordsPublisher(
      const std::string& searchText, int offset, int limit, bool isRefresh) override;
  Task<SearchRecordList> searchAllRecordsAsync(std::string searchText, int offset, int limit,
                                               bool isRefresh) override;
  AnyPublisher<SearchRecordList, NetworkError> searchCandidatesPublisher(
      const std::string& searchText, int offset, int limit, bool isRefresh) override;
  Task<SearchRecordList> searchCandidatesAsync(std::string searchText, int offset, int limit,
                                               bool isRefresh) override;
  AnyPublisher<SearchRecordList, NetworkError> searchContactsPublisher(
      const std::string& searchText, int offset, int limit, bool isRefresh) override;
  Task<SearchRecordList> searchContactsAsync(std::string searchText, int offset, int limit,
                                             bool isRefresh) override;
  AnyPublisher<SearchRecordList, NetworkError> searchCompaniesPublisher(
      const std::string& searchText, int offset, int limit, bool isRefresh) override;
  Task<SearchRecordList> searchCompaniesAsync(std::string searchText, int offset, int limit,
                                              bool isRefresh) override;
  AnyPublisher<SearchRecordList, NetworkError> searchJobsPublisher(const std::string& searchText,
                                                                   int offset, int limit,
                                                                   bool isRefresh) override;
  Task<SearchRecordList> searchJobsAsync(std::string searchText, int offset, int limit,
                                         bool isRefresh) override;

  // The sample candidate of the id: after 0.1 s, or at once
  // NetworkError::badRequest(404, "Not found"); the twin waits 1.2 s first
  // and throws NetworkError::badRequest(400, "Bad request").
  AnyPublisher<Candidate, NetworkError> candidateDetailHomePublisher(std::int64_t id,
                                                                     bool isRefresh) override;
  Task<Candidate> candidateDetailHomeAsync(std::int64_t id, bool isRefresh) override;
  // Notes 0 to 19 for any candidate: after 1.1 s; the twin waits 0.1 s.
  AnyPublisher<std::vector<CandidateNote>, NetworkError> candidateDetailNotesPublisher(
      std::int64_t id) override;
  Task<std::vector<CandidateNote>> getCandidateDetailNotesAsync(std::int64_t id) override;
  // No value; the twin answers an empty page.
  AnyPublisher<DocumentsData, NetworkError> candidateDetailDocumentsPublisher(
      std::int64_t id, int offset, int limit, bool isRefresh) override;
  Task<DocumentsData> candidateDetailDocumentsAsync(std::int64_t id, int offset, int limit,
                                                    bool isRefresh) override;
  // The sample recruiters among the ids, in the sample's order: after
  // 0.2 s, or at once NetworkError::badRequest(400, "Bad request") when none
  // is; the twin waits 0.2 s first in both cases.
  AnyPublisher<std::vector<Recruiter>, NetworkError> getRecruitersPublisher(
      const std::vector<std::int64_t>& ids) override;
  Task<std::vector<Recruiter>> getRecruitersAsync(std::vector<std::int64_t> ids) override;
  // No value.
  AnyPublisher<CandidatesByName, NetworkError> candidatesByKeywordPublisher(
      const std::vector<std::string>& keywords, bool matchAll, std::int64_t excludingJobId,
      int offset, int limit) override;

  // The page of `preview` that matches the text: the records whose given
  // name, family name, company name, job title or e-mail address, lower-cased,
  // or whose phone or mobile as it is, holds the lower-cased text; `offset`
  // of them dropped and at most `limit` kept, `total` counting every match.
  static SearchRecordList searchPreviewPage(const std::string& searchText, int offset, int limit,
                                            const std::vector<SearchRecord>& preview);

 private:
  // Each sample list is built from the app's samples on its first read and
  // kept; an absent sample gives an empty list.
  const std::vector<Recruiter>& recruiters();
  const std::vector<SearchRecord>& searchCandidates();
  const std::vector<SearchRecord>& searchContacts();
  const std::vector<SearchRecord>& searchCompanies();
  const std::vector<SearchRecord>& searchJobs();
  const std::vector<SearchRecord>& searchAll();
  const std::vector<Candidate>& candidates();

  AnyPublisher<SearchRecordList, NetworkError> searchPreviewRecords(
      const std::string& searchText, int offset, int limit,
      const std::vector<SearchRecord>& preview);
  DataAPI previewSession(const std::string& userId) const;
  bool acceptsAccount(const std::string& userId, const std::string& password) const;

  const PreviewAccount account_;

  std::once_flag recruitersOnce_, searchCandidatesOnce_, searchContactsOnce_, searchCompaniesOnce_,
      searchJobsOnce_, searchAllOnce_, candidatesOnce_;
  std::vector<Recruiter> recruiters_;
  std::vector<SearchRecord> searchCandidates_, searchContacts_, searchCompanies_, searchJobs_,
      searchAll_;
  std::vector<Candidate> candidates_;
};
