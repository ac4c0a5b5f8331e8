#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Foundation/Date.h"
#include "Platform/Reactive/Published.h"
#include "Platform/Services/Keychain.h"
#include "VellomarMobile/Controllers/API/APIDependencyProtocols.h"
#include "VellomarMobile/Controllers/API/AuthenticatedUser.h"
#include "VellomarMobile/Controllers/API/NoSessionError.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Models/Search/SearchRecordList.h"
#include "VellomarMobile/Models/Shared/Recruiter.h"
#include "VellomarMobile/Models/User/CurrentUser.h"
#include "VellomarMobile/Models/User/UserItem.h"
#include "VellomarMobile/Networking/API.h"
#include "VellomarMobile/Networking/DataAPI.h"
#include "VellomarMobile/Networking/NetworkError.h"
#include "VellomarMobile/Networking/RefreshableCachePolicy.h"

class URLSession;

class AnyGraphQLOperation;
class ApolloClient;
class ApolloController;
class DataDict;
class DateController;
struct AddUserTask;
struct Candidate;
struct CandidateNote;
struct CandidatesByName;
struct CompaniesByName;
struct Company;
struct Contact;
struct ContactsByName;
struct DeleteUserTask;
struct DocumentsData;
struct FilteredCalendarByDateRange;
struct InterviewsByDateRange;
struct Job;
struct JobsByTitle;
struct TasksByDateRange;
struct UpdateUserTask;
struct UpdateUserTaskCompletion;
namespace VellomarAPI {
class CurrentUserQuery;
enum class UserTaskSort;
class UserTaskInput;
class UserTaskUpdate;
}  // namespace VellomarAPI
class DocumentController;
class ImageController;
class KeyChainController;
class LoggingController;

// The one object through which view models reach the service: it holds the
// signed-in session, the GraphQL client built for it and the current user,
// signs in, refreshes the session, and offers every GraphQL operation as a
// publisher failing with NetworkError and an awaitable twin that throws.
//
// GraphQL publishers send their request at once and share its one outcome
// with every subscriber; the REST sign-in publishers are cold and send their
// request once per subscription. Publishers deliver on the facade's queue.
// An answer whose record cannot be read (a DecodingError) fails a publisher
// as NetworkError::other carrying that error, never escaping the stream; the
// awaitable twins throw the DecodingError.
//
// Threads: the session and the client are guarded and may be registered
// from any thread; the current user is only ever published on the main
// queue (registering it from another thread publishes it on the main queue
// ahead of anything that thread sends there afterwards), so `currentUser`
// is read and observed there. GraphQL answers reach the facade's queue
// once, already parsed and checked on the client's queues; records are
// built there.
class APIController : public ObservableObject, public std::enable_shared_from_this<APIController> {
 public:
  using ControllerDependencies =
      Dependencies<HasApolloController, HasDateController, HasDocumentController,
                   HasImageController, HasKeyChainController, HasLoggingController>;

  // Reads the session stored in the keychain; builds no client and sends
  // nothing. Defaults: a new API session, a new "API" queue, the client
  // credentials of the app.
  explicit APIController(ControllerDependencies dependencies,
                         std::shared_ptr<URLSession> session = nullptr,
                         std::optional<AnySchedulerOf<DispatchQueue>> queue = std::nullopt,
                         AuthenticationAPI authAPI = AuthenticationAPI());
  ~APIController() override = default;

  APIController(const APIController&) = delete;
  APIController& operator=(const APIController&) = delete;

  // The signed-in user; none before the first load and after logout.
  Published<std::optional<CurrentUser>> currentUser{this, std::nullopt};

  const std::shared_ptr<URLSession>& session() const { return session_; }
  const AnySchedulerOf<DispatchQueue>& queue() const { return queue_; }
  const AuthenticationAPI& authAPI() const { return authAPI_; }

  virtual std::shared_ptr<KeyChainController> keyChainController() const;
  virtual std::shared_ptr<LoggingController> loggingController() const;
  virtual std::shared_ptr<DateController> dateController() const;
  virtual std::shared_ptr<ApolloController> apolloController() const;
  virtual std::shared_ptr<ImageController> imageController() const;
  virtual std::shared_ptr<DocumentController> documentController() const;

  // The registered session (after start, the one read from the keychain).
  virtual std::optional<DataAPI> dataAPI() const;
  // The client of the registered session; null until a session is registered.
  virtual std::shared_ptr<ApolloClient> apollo() const;

  // Installed by the owner; called by logout() and exit().
  void setOnLogout(std::function<void()> handler);
  void setOnExit(std::function<void()> handler);

  // Hands the session to the image and document controllers, stores it in
  // the keychain and builds a new client for it; answers the keychain's
  // status of the store. None clears the session and the client and leaves
  // the keychain alone (errSecSuccess).
  virtual OSStatus registerDataAPI(const std::optional<DataAPI>& dataAPI);
  // Publishes the user (on the main queue) and sets the corporate wording
  // exactly for a user of a corporate organisation.
  virtual void registerCurrentUser(const std::optional<CurrentUser>& currentUser);

  // The password grant, then the session bootstrap for its session.
  virtual AnyPublisher<AuthenticatedUser, NetworkError> loginWithPasswordPublisher(
      const std::string& userId, const std::string& password);
  virtual Task<AuthenticatedUser> loginWithPasswordAsync(std::string userId, std::string password);
  // Asks the service to e-mail a sign-in link: true once it accepted.
  virtual AnyPublisher<bool, NetworkError> requestMagicLinkPublisher(const std::string& userId);
  // False, never a throw, when the request failed.
  virtual Task<bool> requestMagicLinkAsync(std::string userId);
  // The refresh grant for the current session, then the session bootstrap.
  virtual AnyPublisher<AuthenticatedUser, NetworkError> refreshAPITokenPublisher();
  virtual Task<AuthenticatedUser> refreshAPITokenAsync();

  // Forgets the session (also the one stored in the keychain, so no token
  // is left on the device) and calls the exit handler; the user stays.
  virtual void exit();
  // Forgets the current user and calls the logout handler; the session,
  // the client and the keychain stay for the PIN pad.
  virtual void logout();

  // Registers the session at once, then loads its current user (a failed
  // first attempt is sent once more) and publishes it. The query is sent at
  // once and its one outcome shared, as for the other GraphQL publishers.
  virtual AnyPublisher<AuthenticatedUser, NetworkError> loadCurrentUserPublisher(
      const DataAPI& dataAPI);
  // The same with one attempt; the client's error is rethrown unchanged.
  virtual Task<AuthenticatedUser> loadCurrentUserAsync(DataAPI dataAPI);

  // The organisation's users, one page; with `isRefresh` false a page the
  // store holds is answered from it.
  virtual AnyPublisher<UserList, NetworkError> usersPublisher(int offset, int limit,
                                                              bool isRefresh);
  AnyPublisher<UserList, NetworkError> usersPublisher(bool isRefresh) {
    return usersPublisher(0, 1000, isRefresh);
  }
  virtual Task<UserList> usersAsync(int offset, int limit, bool isRefresh);
  Task<UserList> usersAsync(bool isRefresh) { return usersAsync(0, 1000, isRefresh); }

  // ---- Tasks, calendar, interviews and record lookups ---------------------
  // Implemented in APIControllerTasks.cpp. Dates go out in UTC with
  // milliseconds. The mutations write their answers to the client's store;
  // an answer without its task (or a false `isDeleted`) is a result, not a
  // failure. An answer whose dates cannot be read fails as
  // NetworkError::other carrying the DecodingError (the twins throw it).

  // The days from the one holding `start` up to `end`, each marked when it
  // has events; always from the server.
  virtual AnyPublisher<FilteredCalendarByDateRange, NetworkError> calendarPublisher(
      Date start, Date end, Date overdue, bool includeOverdue, const std::string& timezoneId,
      int offset, int limit);
  virtual Task<FilteredCalendarByDateRange> calendarAsync(Date start, Date end, Date overdue,
                                                          bool includeOverdue,
                                                          std::string timezoneId, int offset,
                                                          int limit);
  // One page of the user's tasks starting in [start, end), with the open
  // ones overdue at `overdue` and the completed ones when asked; always from
  // the server.
  virtual AnyPublisher<TasksByDateRange, NetworkError> tasksPublisher(
      Date start, Date end, Date overdue, bool includeCompleted, bool includeOverdue,
      VellomarAPI::UserTaskSort orderBy, int offset, int limit);
  virtual Task<TasksByDateRange> tasksAsync(Date start, Date end, Date overdue,
                                            bool includeCompleted, bool includeOverdue,
                                            VellomarAPI::UserTaskSort orderBy, int offset,
                                            int limit);
  // Completes (or, with `completed` false, reopens) the task.
  virtual AnyPublisher<UpdateUserTaskCompletion, NetworkError> taskCompletedPublisher(
      std::int64_t id, bool completed);
  virtual Task<UpdateUserTaskCompletion> taskCompletedAsync(std::int64_t id, bool completed);
  virtual AnyPublisher<DeleteUserTask, NetworkError> taskDeletedPublisher(std::int64_t id);
  virtual Task<DeleteUserTask> taskDeletedAsync(std::int64_t id);
  virtual AnyPublisher<AddUserTask, NetworkError> taskAddedPublisher(
      const VellomarAPI::UserTaskInput& userTask);
  virtual Task<AddUserTask> taskAddedAsync(VellomarAPI::UserTaskInput userTask);
  virtual AnyPublisher<UpdateUserTask, NetworkError> taskUpdatedPublisher(
      const VellomarAPI::UserTaskUpdate& userTask);
  virtual Task<UpdateUserTask> taskUpdatedAsync(VellomarAPI::UserTaskUpdate userTask);
  // The record lookups of the task record picker; with `isRefresh` false a
  // page the store holds for the same text and paging is answered from it.
  virtual AnyPublisher<CandidatesByName, NetworkError> tasksCandidatesByNamePublisher(
      const std::string& name, int offset, int limit, bool isRefresh);
  virtual Task<CandidatesByName> tasksCandidatesByNameAsync(std::string name, int offset, int limit,
                                                            bool isRefresh);
  virtual AnyPublisher<ContactsByName, NetworkError> tasksContactsByNamePublisher(
      const std::string& name, int offset, int limit, bool isRefresh);
  virtual Task<ContactsByName> tasksContactsByNameAsync(std::string name, int offset, int limit,
                                                        bool isRefresh);
  virtual AnyPublisher<CompaniesByName, NetworkError> tasksCompaniesByNamePublisher(
      const std::string& name, int offset, int limit, bool isRefresh);
  virtual Task<CompaniesByName> tasksCompaniesByNameAsync(std::string name, int offset, int limit,
                                                          bool isRefresh);
  virtual AnyPublisher<JobsByTitle, NetworkError> tasksJobsByTitlePublisher(
      const std::string& title, int offset, int limit, bool isRefresh);
  virtual Task<JobsByTitle> tasksJobsByTitleAsync(std::string title, int offset, int limit,
                                                  bool isRefresh);
  // One page of the user's interviews starting in [start, end); always from
  // the server.
  virtual AnyPublisher<InterviewsByDateRange, NetworkError> interviewsPublisher(Date start,
                                                                                Date end,
                                                                                int offset,
                                                                                int limit);
  virtual Task<InterviewsByDateRange> interviewsAsync(Date start, Date end, int offset, int limit);
  // ---- End of tasks, calendar, interviews and record lookups --------------

 protected:
  // The common shape of a query pair: the query sent at once with the
  // policy, its data mapped into a record on the facade's queue. Without a
  // client it fails as NetworkError::other carrying NoSessionError. Defined
  // in APIControllerQueries.h, which the facade's sources include.
  template <class Query, class Map>
  auto queryPublisher(Query query, RefreshableCachePolicy cachePolicy, Map map)
      -> AnyPublisher<std::invoke_result_t<Map, const typename Query::Data&>, NetworkError>;
  template <class Query, class Map>
  auto queryAsync(Query query, RefreshableCachePolicy cachePolicy, Map map)
      -> Task<std::invoke_result_t<Map, const typename Query::Data&>>;
  // The same for the checked answer (APIAnswers.h): the one publisher and
  // the one task that every query pair reads its record from.
  AnyPublisher<DataDict, NetworkError> answerPublisher(AnyGraphQLOperation query,
                                                       RefreshableCachePolicy cachePolicy);
  Task<DataDict> answerAsync(AnyGraphQLOperation query, RefreshableCachePolicy cachePolicy);

 public:
  // ---- Quick search (APIControllerSearch.cpp) -------------------------------
  // One page of the hits of a search text over all record kinds, or over
  // candidates, contacts, companies or jobs only: the text, offset and limit
  // go to the service unchanged, and with `isRefresh` false a page the store
  // holds for the same text, offset and limit is answered from it.
  virtual AnyPublisher<SearchRecordList, NetworkError> searchAllRecordsPublisher(
      const std::string& searchText, int offset, int limit, bool isRefresh);
  virtual Task<SearchRecordList> searchAllRecordsAsync(std::string searchText, int offset,
                                                       int limit, bool isRefresh);
  virtual AnyPublisher<SearchRecordList, NetworkError> searchCandidatesPublisher(
      const std::string& searchText, int offset, int limit, bool isRefresh);
  virtual Task<SearchRecordList> searchCandidatesAsync(std::string searchText, int offset,
                                                       int limit, bool isRefresh);
  virtual AnyPublisher<SearchRecordList, NetworkError> searchContactsPublisher(
      const std::string& searchText, int offset, int limit, bool isRefresh);
  virtual Task<SearchRecordList> searchContactsAsync(std::string searchText, int offset, int limit,
                                                     bool isRefresh);
  virtual AnyPublisher<SearchRecordList, NetworkError> searchCompaniesPublisher(
      const std::string& searchText, int offset, int limit, bool isRefresh);
  virtual Task<SearchRecordList> searchCompaniesAsync(std::string searchText, int offset, int limit,
                                                      bool isRefresh);
  virtual AnyPublisher<SearchRecordList, NetworkError> searchJobsPublisher(
      const std::string& searchText, int offset, int limit, bool isRefresh);
  virtual Task<SearchRecordList> searchJobsAsync(std::string searchText, int offset, int limit,
                                                 bool isRefresh);
  // ---- End of quick search ---------------------------------------------------

  // ---- Record details, documents and keyword search (APIControllerRecords.cpp)
  // One whole record for its home tab; with `isRefresh` false a record the
  // store holds is answered from it (the server's answer then only updates
  // the store). Each detail publisher first prints one line, "APIController
  // <Kind>DetailQuery <id>", on standard output; the twins print nothing.
  // An answer a record cannot be read from (a date that is not a date,
  // a job type this app does not know) fails as NetworkError::other
  // carrying the DecodingError (the twins throw it).
  virtual AnyPublisher<Candidate, NetworkError> candidateDetailHomePublisher(std::int64_t id,
                                                                             bool isRefresh);
  virtual Task<Candidate> candidateDetailHomeAsync(std::int64_t id, bool isRefresh);
  // A candidate's notes are not served: no value, and an empty list.
  virtual AnyPublisher<std::vector<CandidateNote>, NetworkError> candidateDetailNotesPublisher(
      std::int64_t id);
  virtual Task<std::vector<CandidateNote>> getCandidateDetailNotesAsync(std::int64_t id);
  // One page of a record's documents; a record without a list of
  // attachments gives none, not an empty page.
  virtual AnyPublisher<DocumentsData, NetworkError> candidateDetailDocumentsPublisher(
      std::int64_t id, int offset, int limit, bool isRefresh);
  virtual Task<DocumentsData> candidateDetailDocumentsAsync(std::int64_t id, int offset, int limit,
                                                            bool isRefresh);
  virtual AnyPublisher<Contact, NetworkError> contactDetailHomePublisher(std::int64_t id,
                                                                         bool isRefresh);
  virtual Task<Contact> contactDetailHomeAsync(std::int64_t id, bool isRefresh);
  virtual AnyPublisher<DocumentsData, NetworkError> contactDetailDocumentsPublisher(std::int64_t id,
                                                                                    int offset,
                                                                                    int limit,
                                                                                    bool isRefresh);
  virtual Task<DocumentsData> contactDetailDocumentsAsync(std::int64_t id, int offset, int limit,
                                                          bool isRefresh);
  virtual AnyPublisher<Company, NetworkError> companyDetailHomePublisher(std::int64_t id,
                                                                         bool isRefresh);
  virtual Task<Company> companyDetailHomeAsync(std::int64_t id, bool isRefresh);
  virtual AnyPublisher<DocumentsData, NetworkError> companyDetailDocumentsPublisher(std::int64_t id,
                                                                                    int offset,
                                                                                    int limit,
                                                                                    bool isRefresh);
  virtual Task<DocumentsData> companyDetailDocumentsAsync(std::int64_t id, int offset, int limit,
                                                          bool isRefresh);
  virtual AnyPublisher<Job, NetworkError> jobDetailHomePublisher(std::int64_t id, bool isRefresh);
  virtual Task<Job> jobDetailHomeAsync(std::int64_t id, bool isRefresh);
  virtual AnyPublisher<DocumentsData, NetworkError> jobDetailDocumentsPublisher(std::int64_t id,
                                                                                int offset,
                                                                                int limit,
                                                                                bool isRefresh);
  virtual Task<DocumentsData> jobDetailDocumentsAsync(std::int64_t id, int offset, int limit,
                                                      bool isRefresh);
  // Recruiters by id are not served: no value, and an empty list.
  virtual AnyPublisher<std::vector<Recruiter>, NetworkError> getRecruitersPublisher(
      const std::vector<std::int64_t>& ids);
  virtual Task<std::vector<Recruiter>> getRecruitersAsync(std::vector<std::int64_t> ids);
  // One page of the candidates that match the keywords (all of them or any),
  // leaving out those of the job; always from the server. The arguments go
  // to the service unchanged.
  virtual AnyPublisher<CandidatesByName, NetworkError> candidatesByKeywordPublisher(
      const std::vector<std::string>& keywords, bool matchAll, std::int64_t excludingJobId,
      int offset, int limit);
  virtual Task<CandidatesByName> candidatesByKeywordAsync(std::vector<std::string> keywords,
                                                          bool matchAll,
                                                          std::int64_t excludingJobId, int offset,
                                                          int limit);
  // ---- End of record details -------------------------------------------------

 private:
  // The session bootstrap after a token answer; `userId` is read when the
  // answer arrives.
  AnyPublisher<AuthenticatedUser, NetworkError> bootstrapPublisher(
      const AnyPublisher<AuthenticationResponse, NetworkError>& tokenAnswer,
      std::function<std::string()> userId);
  // The session of a token answer, stamped with the date service's now.
  // None when the answer names no API host.
  std::optional<DataAPI> sessionFrom(const std::string& userId,
                                     const AuthenticationResponse& answer) const;
  VellomarAPI::CurrentUserQuery currentUserQuery() const;

  std::mutex registrationMutex_;

  ControllerDependencies dependencies_;
  std::shared_ptr<URLSession> session_;
  AnySchedulerOf<DispatchQueue> queue_;
  AuthenticationAPI authAPI_;

  mutable std::mutex mutex_;
  std::optional<DataAPI> dataAPI_;
  std::shared_ptr<ApolloClient> apollo_;
  std::function<void()> onLogout_;
  std::function<void()> onExit_;
};
