/*
 * Answers the app's service calls from built-in sample data. Sign-in checks one account and passes
 * a made-up session to the current-user step; tasks and interviews are built anew around the
 * requested start date; searches, candidates and recruiters read sample lists that are filled on
 * first use and then kept. The publisher and coroutine forms of a call draw on the same samples,
 * though their delays and errors can differ. Several calls have no sample and return an empty
 * publisher.
 */
#include "VellomarMobile/Controllers/PreviewControllers/PreviewAPIController.h"

#include <algorithm>
#include <utility>

#include "Platform/Foundation/String.h"
#include "Platform/Reactive/PublisherTiming.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/QueuedDelay.h"
#include "VellomarMobile/Models/Interviews/InterviewItem.h"
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"
#include "VellomarMobile/Models/Lookup/CompaniesByName.h"
#include "VellomarMobile/Models/Lookup/ContactsByName.h"
#include "VellomarMobile/Models/Lookup/JobsByTitle.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Models/Shared/CalendarDay.h"
#include "VellomarMobile/Models/Tasks/TaskMutationResults.h"
#include "VellomarMobile/Models/Tasks/TasksByDateRange.h"

namespace {

// Just cannot fail, so its failure type is changed to NetworkError to fit what the callers return.
// No delay is added here; callers append one where they need it.
template <class Output>
AnyPublisher<Output, NetworkError> previewAtOnce(Output value) {
  return Just(std::move(value)).template setFailureType<NetworkError>();
}

// Shared by both login forms, so a refused sign-in is the same 401 in each.
NetworkError previewBadCredentials() {
  return NetworkError::unauthorized(401, "Bad credentials");
}
// Used by the recruiter calls and by the coroutine lookup of a candidate; the publisher form of
// that lookup reports 404 instead.
NetworkError previewBadRequest() {
  return NetworkError::badRequest(400, "Bad request");
}

// The keys of a sample as entries of the searches.
template <class Key>
std::vector<SearchRecord> previewSearchItems(const std::optional<std::vector<Key>>& keys) {
  std::vector<SearchRecord> items;
  // A missing sample gives an empty list, so a search over it finds nothing instead of failing.
  if (!keys) return items;
  for (const Key& key : *keys) items.push_back(key.searchItem());
  return items;
}

// The clock time on the day of `date`, that many whole days earlier.
Date previewDayTime(const Calendar& calendar, Date date, int hour, int minute, int daysBack) {
  // The clock time is set first and the days are taken off afterwards: 20 March with 9, 45 and 12
  // gives 8 March at 9:45. If the calendar cannot make that time, `date` keeps its own time of
  // day.
  Date time = calendar.dateBySettingHour(hour, minute, 0, date).value_or(date);
  return time - days(daysBack, calendar);
}

TaskAssignee previewAssignee() {
  return {.id = 1, .firstName = "Olivia", .lastName = "Bennett", .avatarUrl = ""};
}

}  // namespace

// The account stays here for the sign-in check; the other arguments go to the base class. Each
// parameter is moved from, so code added to the body must not read them.
PreviewAPIController::PreviewAPIController(ControllerDependencies dependencies,
                                           PreviewAccount account,
                                           std::shared_ptr<URLSession> session,
                                           std::optional<AnySchedulerOf<DispatchQueue>> queue,
                                           AuthenticationAPI authAPI)
    : APIController(std::move(dependencies), std::move(session), std::move(queue),
                    std::move(authAPI)),
      account_(std::move(account)) {}

// ---- Sign-in and the current user --------------------------------------------

bool PreviewAPIController::acceptsAccount(const std::string& userId,
                                          const std::string& password) const {
  // Both must match exactly, capital letters included. Each login form asks here before it makes a
  // session.
  return userId == account_.userId && password == account_.password;
}

DataAPI PreviewAPIController::previewSession(const std::string& userId) const {
  // Only the user id and the day vary; the rest is fixed, so repeated sign-ins of one user on the
  // same day are built from the same values.
  return DataAPI(userId, "access", "host", "instance", "token", dateController()->today(), 37600,
                 "refresh");
}

AnyPublisher<AuthenticatedUser, NetworkError> PreviewAPIController::loginWithPasswordPublisher(
    const std::string& userId, const std::string& password) {
  if (!acceptsAccount(userId, password)) {
    return Fail<AuthenticatedUser, NetworkError>(previewBadCredentials());
  }
  // A subscriber may keep the chain after the controller is gone, so the chain holds it weakly and
  // then ends empty, with neither a user nor an error. A strong pointer would keep the controller
  // alive as long as the chain.
  std::weak_ptr<APIController> weak = weak_from_this();
  return previewAtOnce(previewSession(userId))
      .flatMap([weak](const DataAPI& session) -> AnyPublisher<AuthenticatedUser, NetworkError> {
        auto self = weak.lock();
        if (!self) return Empty<AuthenticatedUser, NetworkError>();
        return self->loadCurrentUserPublisher(session);
      });
}

// The strings are taken by value because a coroutine can outlast its caller's arguments; its frame
// keeps these copies.
Task<AuthenticatedUser> PreviewAPIController::loginWithPasswordAsync(std::string userId,
                                                                     std::string password) {
  // Thrown inside a coroutine body, the error goes to the task's promise and not straight out of
  // the call.
  if (!acceptsAccount(userId, password)) throw previewBadCredentials();
  co_return co_await loadCurrentUserAsync(previewSession(userId));
}

AnyPublisher<AuthenticatedUser, NetworkError> PreviewAPIController::loadCurrentUserPublisher(
    const DataAPI& dataAPI) {
  const std::optional<CurrentUser>& user = CurrentUser::preview();
  // The sample user is optional; without it sign-in fails here even though the account was
  // accepted.
  if (!user) return Fail<AuthenticatedUser, NetworkError>(NetworkError::invalidResponse(0));
  return previewAtOnce(AuthenticatedUser{dataAPI, *user});
}

// Gives the same result as the publisher form, with the error thrown. The coroutine owns the
// session and can move it into the result, while the shared sample user is copied.
Task<AuthenticatedUser> PreviewAPIController::loadCurrentUserAsync(DataAPI dataAPI) {
  const std::optional<CurrentUser>& user = CurrentUser::preview();
  if (!user) throw NetworkError::invalidResponse(0);
  co_return AuthenticatedUser{std::move(dataAPI), *user};
}

// ---- Users, calendar, tasks, lookups and interviews --------------------------

AnyPublisher<UserList, NetworkError> PreviewAPIController::usersPublisher(int, int, bool) {
  // Empty publishes neither a value nor an error, so a subscriber must not count on a result to go
  // on.
  return Empty<UserList, NetworkError>();
}

AnyPublisher<FilteredCalendarByDateRange, NetworkError> PreviewAPIController::calendarPublisher(
    Date, Date, Date, bool, const std::string&, int, int) {
  return Empty<FilteredCalendarByDateRange, NetworkError>();
}

// Only the start date, offset and limit are read; the unnamed parameters have no effect. The task
// dates move with `start`: for 20 March the first runs from 9:45 to 10:00 on 8 March and the
// second from 9:20 to 9:50 on 16 March.
AnyPublisher<TasksByDateRange, NetworkError> PreviewAPIController::tasksPublisher(
    Date start, Date, Date, bool, bool, VellomarAPI::UserTaskSort, int offset, int limit) {
  const Calendar& calendar = dateController()->calendar;
  // Made once, so both tasks carry the same update time.
  const TaskUpdatedBy updatedBy{
      .userId = 1, .fullName = "Preview User", .updatedAt = dateController()->now()};

  TaskItem first{.id = 1,
                 .title =
                     "Chase the two outstanding invoices from Harbour & Finch for the March "
                     "placements, confirm the purchase order numbers with accounts payable "
                     "and send the remittance advice to the finance team before Friday noon",
                 .assignees = {previewAssignee()},
                 .startAt = previewDayTime(calendar, start, 9, 45, 12),
                 .endAt = previewDayTime(calendar, start, 10, 0, 12),
                 .isAllDay = false,
                 .isCompleted = false,
                 .priority = VellomarAPI::UserTaskPriority::medium};
  first.primaryRecord = TaskPrimaryRecord{
      .company = TaskCompany{.id = 1,
                             .name = "Harbour & Finch",
                             .avatarUrl = "https://images.example.com/companies/1.png",
                             .city = "Sydney",
                             .state = "NSW",
                             .country = "Australia"}};
  first.updatedBy = updatedBy;

  // Differs from the first task in completion, all-day flag, priority and kind of primary record,
  // so a list built from the page shows both variants.
  TaskItem second{.id = 2,
                  .title = "Prepare the shortlist report",
                  .assignees = {previewAssignee()},
                  .startAt = previewDayTime(calendar, start, 9, 20, 4),
                  .endAt = previewDayTime(calendar, start, 9, 50, 4),
                  .isAllDay = true,
                  .isCompleted = true,
                  .priority = VellomarAPI::UserTaskPriority::low};
  second.primaryRecord = TaskPrimaryRecord{
      .candidate = TaskCandidate{.id = 2,
                                 .salutation = "Mr",
                                 .firstName = "Daniel",
                                 .lastName = "Okafor",
                                 .avatarUrl = "https://images.example.com/candidates/2.png",
                                 .city = "Auckland",
                                 .country = "New Zealand"}};
  second.updatedBy = updatedBy;

  TasksByDateRange page;
  // Both tasks are moved from here and must not be read afterwards.
  page.items = {std::move(first), std::move(second)};
  // The section counts add up to the items and to the total, 1 + 1 = 2; a task added above needs
  // the items, a count and the total changed together.
  page.sections = {TaskSection{.value = false, .count = 1}, TaskSection{.value = true, .count = 1}};
  // Offset and limit are only written back; they do not cut the list, so both tasks come back for
  // any page.
  page.offset = offset;
  page.limit = limit;
  page.total = 2;
  return previewAtOnce(std::move(page));
}

AnyPublisher<UpdateUserTaskCompletion, NetworkError> PreviewAPIController::taskCompletedPublisher(
    std::int64_t, bool) {
  // The change is not recorded: tasksPublisher builds its tasks anew on each call, so the first
  // stays open and the second completed.
  return Empty<UpdateUserTaskCompletion, NetworkError>();
}

AnyPublisher<CandidatesByName, NetworkError> PreviewAPIController::tasksCandidatesByNamePublisher(
    const std::string&, int, int, bool) {
  // This lookup and the three after it ignore the search text and give neither entries nor an
  // error.
  return Empty<CandidatesByName, NetworkError>();
}

AnyPublisher<ContactsByName, NetworkError> PreviewAPIController::tasksContactsByNamePublisher(
    const std::string&, int, int, bool) {
  return Empty<ContactsByName, NetworkError>();
}

AnyPublisher<CompaniesByName, NetworkError> PreviewAPIController::tasksCompaniesByNamePublisher(
    const std::string&, int, int, bool) {
  return Empty<CompaniesByName, NetworkError>();
}

AnyPublisher<JobsByTitle, NetworkError> PreviewAPIController::tasksJobsByTitlePublisher(
    const std::string&, int, int, bool) {
  return Empty<JobsByTitle, NetworkError>();
}

// One interview, dated from `start` like the first sample task: for 20 March it runs from 9:45 to
// 10:00 on 8 March. The second date is ignored, and the interview comes back for any offset and
// limit.
AnyPublisher<InterviewsByDateRange, NetworkError> PreviewAPIController::interviewsPublisher(
    Date start, Date, int offset, int limit) {
  const Calendar& calendar = dateController()->calendar;
  InterviewItem interview;
  interview.id = 1;
  interview.interviewType = VellomarAPI::InterviewTypeEnum::internal;
  interview.jobTitle = "Senior Software Engineer";
  interview.location = "Harbour & Finch, Level 4 meeting room";
  interview.startAt = previewDayTime(calendar, start, 9, 45, 12);
  interview.endAt = previewDayTime(calendar, start, 10, 0, 12);
  interview.candidate =
      InterviewCandidate{.id = 1,
                         .salutation = "Mr",
                         .firstName = "Daniel",
                         .lastName = "Okafor",
                         .role = "Software Engineer",
                         .avatarUrl = "https://images.example.com/candidates/2.png",
                         .city = "Auckland",
                         .state = "Auckland",
                         .country = "New Zealand",
                         .employerName = "Kestrel Logistics",
                         .candidateStatus = Status{"Interviewing", true}};
  // The primary contact, the interviewer and the interviewer's contact below are one person. Name
  // and role are written out in all three and have to be kept alike by hand.
  interview.company = InterviewCompany{
      .id = 1,
      .name = "Harbour & Finch",
      .city = "Sydney",
      .state = "NSW",
      .country = "Australia",
      .avatarUrl = "https://images.example.com/companies/1.png",
      .primaryContact = CompanyContact{
          .id = 1, .firstName = "Ethan", .lastName = "Haddad", .role = "Software Manager"}};
  Interviewer interviewer{.userId = 1,
                          .contactId = 0,
                          .firstName = "Ethan",
                          .lastName = "Haddad",
                          .role = "Software Manager",
                          .avatarUrl = "https://images.example.com/contacts/1.png"};
  interviewer.contact = InterviewContact{.id = 1,
                                         .firstName = "Ethan",
                                         .lastName = "Haddad",
                                         .role = "Software Manager",
                                         .companyName = "Harbour & Finch",
                                         .avatarUrl = "https://images.example.com/contacts/1.png"};
  interview.interviewers = {std::move(interviewer)};

  InterviewsByDateRange page;
  page.items = {std::move(interview)};
  page.offset = offset;
  page.limit = limit;
  page.total = 1;
  return previewAtOnce(std::move(page));
}

// ---- Quick search --------------------------------------------------------------

SearchRecordList PreviewAPIController::searchPreviewPage(const std::string& searchText, int offset,
                                                         int limit,
                                                         const std::vector<SearchRecord>& preview) {
  // The text is lowered once, and the name, company, title and e-mail fields are lowered as they
  // are compared, so those matches ignore case. An empty text is found in any field and therefore
  // returns the whole list.
  const std::string text = lowercased(searchText);
  // A substring test on a single field: "ann" finds "Joanna", but "anna lee" misses a record that
  // keeps "Anna" and "Lee" in separate fields.
  auto holds = [&text](const std::string& field) { return field.find(text) != std::string::npos; };
  std::vector<SearchRecord> matches;
  for (const SearchRecord& record : preview) {
    bool matched = false;
    // Pointers to the record's own strings avoid copying them into the list. The first hit ends
    // the loop.
    for (const std::string* field : {&record.givenName, &record.familyName, &record.companyName,
                                     &record.jobTitle, &record.email}) {
      if (holds(lowercased(*field))) {
        matched = true;
        break;
      }
    }
    // Phone numbers are compared as stored, so spaces and signs must agree with the typed text. A
    // record is added once however many fields match, and the matches keep the sample's order.
    if (matched || holds(record.phone) || holds(record.mobile)) matches.push_back(record);
  }
  SearchRecordList page;
  page.offset = offset;
  page.limit = limit;
  // Counts the matches before paging, so a caller can tell whether more pages follow.
  page.total = static_cast<std::int64_t>(matches.size());
  // Negative values become 0 before the cast, since -1 as std::size_t would be a huge number. With
  // 25 matches, offset 20 and limit 10 give indexes 20 to 24, five items, while the total stays
  // 25. An offset past the end or a limit of 0 gives no items.
  const auto first = static_cast<std::size_t>(std::max(offset, 0));
  const auto count = static_cast<std::size_t>(std::max(limit, 0));
  for (std::size_t index = first; index < matches.size() && page.items.size() < count; ++index) {
    // Copies the record, so a caller can change its page without touching the kept list.
    page.items.push_back(matches[index]);
  }
  return page;
}

AnyPublisher<SearchRecordList, NetworkError> PreviewAPIController::searchPreviewRecords(
    const std::string& searchText, int offset, int limit,
    const std::vector<SearchRecord>& preview) {
  // The search runs during the call; only the delivery waits 1.2 seconds on the controller's
  // queue.
  return previewAtOnce(searchPreviewPage(searchText, offset, limit, preview)).delay(1.2, queue());
}

// The five searches differ only in the list they hand over. Their last flag is ignored, and the
// coroutine forms answer without the delay of the publisher forms.
AnyPublisher<SearchRecordList, NetworkError> PreviewAPIController::searchAllRecordsPublisher(
    const std::string& searchText, int offset, int limit, bool) {
  return searchPreviewRecords(searchText, offset, limit, searchAll());
}

Task<SearchRecordList> PreviewAPIController::searchAllRecordsAsync(std::string searchText,
                                                                   int offset, int limit, bool) {
  co_return searchPreviewPage(searchText, offset, limit, searchAll());
}

AnyPublisher<SearchRecordList, NetworkError> PreviewAPIController::searchCandidatesPublisher(
    const std::string& searchText, int offset, int limit, bool) {
  // The list is an argument of the call, so its first use fills it before the publisher is
  // returned, not on subscription.
  return searchPreviewRecords(searchText, offset, limit, searchCandidates());
}

Task<SearchRecordList> PreviewAPIController::searchCandidatesAsync(std::string searchText,
                                                                   int offset, int limit, bool) {
  co_return searchPreviewPage(searchText, offset, limit, searchCandidates());
}

AnyPublisher<SearchRecordList, NetworkError> PreviewAPIController::searchContactsPublisher(
    const std::string& searchText, int offset, int limit, bool) {
  return searchPreviewRecords(searchText, offset, limit, searchContacts());
}

Task<SearchRecordList> PreviewAPIController::searchContactsAsync(std::string searchText, int offset,
                                                                 int limit, bool) {
  co_return searchPreviewPage(searchText, offset, limit, searchContacts());
}

AnyPublisher<SearchRecordList, NetworkError> PreviewAPIController::searchCompaniesPublisher(
    const std::string& searchText, int offset, int limit, bool) {
  return searchPreviewRecords(searchText, offset, limit, searchCompanies());
}

Task<SearchRecordList> PreviewAPIController::searchCompaniesAsync(std::string searchText,
                                                                  int offset, int limit, bool) {
  co_return searchPreviewPage(searchText, offset, limit, searchCompanies());
}

AnyPublisher<SearchRecordList, NetworkError> PreviewAPIController::searchJobsPublisher(
    const std::string& searchText, int offset, int limit, bool) {
  return searchPreviewRecords(searchText, offset, limit, searchJobs());
}

Task<SearchRecordList> PreviewAPIController::searchJobsAsync(std::string searchText, int offset,
                                                             int limit, bool) {
  co_return searchPreviewPage(searchText, offset, limit, searchJobs());
}

// ---- Candidate, notes, documents, recruiters, keyword matches ------------------

AnyPublisher<Candidate, NetworkError> PreviewAPIController::candidateDetailHomePublisher(
    std::int64_t id, bool) {
  const auto& list = candidates();
  auto found = std::find_if(list.begin(), list.end(),
                            [id](const Candidate& candidate) { return candidate.id == id; });
  // A miss fails ahead of the delay below, which applies only to a found candidate.
  if (found == list.end()) {
    return Fail<Candidate, NetworkError>(NetworkError::badRequest(404, "Not found"));
  }
  return previewAtOnce(*found).delay(0.1, queue());
}

Task<Candidate> PreviewAPIController::candidateDetailHomeAsync(std::int64_t id, bool) {
  const auto& list = candidates();
  auto found = std::find_if(list.begin(), list.end(),
                            [id](const Candidate& candidate) { return candidate.id == id; });
  // The lookup precedes the wait, and the iterator stays valid across it because the list is not
  // changed after its first fill. A hit and a miss both take 1.2 seconds here, against 0.1 for a
  // hit in the publisher form.
  co_await taskSleep(1.2, queue());
  if (found == list.end()) throw previewBadRequest();
  co_return *found;
}

namespace {

std::vector<CandidateNote> previewNotes() {
  std::vector<CandidateNote> notes;
  // Ids run from 0 to 19 and the text follows them, "Note 0" to "Note 19". No candidate id comes
  // in, so every candidate has the same notes.
  for (std::int64_t id = 0; id < 20; ++id) notes.push_back({id, "Note " + std::to_string(id)});
  return notes;
}

}  // namespace

AnyPublisher<std::vector<CandidateNote>, NetworkError>
PreviewAPIController::candidateDetailNotesPublisher(std::int64_t) {
  return previewAtOnce(previewNotes()).delay(1.1, queue());
}

Task<std::vector<CandidateNote>> PreviewAPIController::getCandidateDetailNotesAsync(std::int64_t) {
  // Waits 0.1 seconds, against 1.1 in the publisher form; the notes are the same.
  co_await taskSleep(0.1, queue());
  co_return previewNotes();
}

AnyPublisher<DocumentsData, NetworkError> PreviewAPIController::candidateDetailDocumentsPublisher(
    std::int64_t, int, int, bool) {
  // Gives no result at all, unlike the coroutine form, which returns one without documents.
  return Empty<DocumentsData, NetworkError>();
}

Task<DocumentsData> PreviewAPIController::candidateDetailDocumentsAsync(std::int64_t, int, int,
                                                                        bool) {
  // The attachments are set to an empty list, so the caller receives an answer that says there are
  // no documents.
  co_return DocumentsData{.attachments = std::vector<DocumentAttachment>{}};
}

namespace {

std::vector<Recruiter> previewRecruitersAmong(const std::vector<Recruiter>& recruiters,
                                              const std::vector<std::int64_t>& ids) {
  std::vector<Recruiter> kept;
  // Walks the recruiters and not the ids, so the result keeps the sample's order, a repeated id
  // adds nothing and unknown ids are dropped. With recruiters 1, 2, 3 and ids 3, 1, 3, 9 the
  // result is 1, 3.
  for (const Recruiter& recruiter : recruiters) {
    if (std::find(ids.begin(), ids.end(), recruiter.id) != ids.end()) kept.push_back(recruiter);
  }
  return kept;
}

}  // namespace

AnyPublisher<std::vector<Recruiter>, NetworkError> PreviewAPIController::getRecruitersPublisher(
    const std::vector<std::int64_t>& ids) {
  std::vector<Recruiter> kept = previewRecruitersAmong(recruiters(), ids);
  // Some unknown ids are tolerated, but the call fails when none match, which includes an empty
  // `ids`. This failure does not wait the 0.2 seconds.
  if (kept.empty()) return Fail<std::vector<Recruiter>, NetworkError>(previewBadRequest());
  return previewAtOnce(std::move(kept)).delay(0.2, queue());
}

Task<std::vector<Recruiter>> PreviewAPIController::getRecruitersAsync(
    std::vector<std::int64_t> ids) {
  std::vector<Recruiter> kept = previewRecruitersAmong(recruiters(), ids);
  // Waits before the check, so in this form a failure is delayed as well.
  co_await taskSleep(0.2, queue());
  if (kept.empty()) throw previewBadRequest();
  co_return kept;
}

AnyPublisher<CandidatesByName, NetworkError> PreviewAPIController::candidatesByKeywordPublisher(
    const std::vector<std::string>&, bool, std::int64_t, int, int) {
  // Keyword matches have no sample; the keywords and paging are ignored.
  return Empty<CandidatesByName, NetworkError>();
}

// ---- The sample lists ------------------------------------------------------------

const std::vector<Recruiter>& PreviewAPIController::recruiters() {
  // The first caller fills the list, and callers on other threads wait until it is done. The flag
  // also remembers an empty result, so a missing sample is not asked for again; the recruiter
  // calls then fail with 400.
  std::call_once(recruitersOnce_,
                 [this] { recruiters_ = Recruiter::preview().value_or(std::vector<Recruiter>{}); });
  // Refers to the member itself, so the reference must not outlive the controller.
  return recruiters_;
}

const std::vector<SearchRecord>& PreviewAPIController::searchCandidates() {
  // Each list has a flag of its own, which searchAll relies on when it asks for this list during
  // its own fill.
  std::call_once(searchCandidatesOnce_,
                 [this] { searchCandidates_ = previewSearchItems(SearchCandidate::preview()); });
  return searchCandidates_;
}

const std::vector<SearchRecord>& PreviewAPIController::searchContacts() {
  std::call_once(searchContactsOnce_,
                 [this] { searchContacts_ = previewSearchItems(SearchContact::preview()); });
  return searchContacts_;
}

const std::vector<SearchRecord>& PreviewAPIController::searchCompanies() {
  // The keys are turned into records once; later searches only read them.
  std::call_once(searchCompaniesOnce_,
                 [this] { searchCompanies_ = previewSearchItems(SearchCompany::preview()); });
  return searchCompanies_;
}

const std::vector<SearchRecord>& PreviewAPIController::searchJobs() {
  std::call_once(searchJobsOnce_,
                 [this] { searchJobs_ = previewSearchItems(SearchJob::preview()); });
  return searchJobs_;
}

const std::vector<SearchRecord>& PreviewAPIController::searchAll() {
  // Calls four getters from inside a call_once. That works because their flags differ; entering
  // the same flag again would deadlock, so none of the four may call searchAll.
  std::call_once(searchAllOnce_, [this] {
    // This order is also the order of results. With 30 matching candidates, a page of offset 0 and
    // limit 20 shows candidates only, and the other kinds start at offset 30.
    for (const auto* list :
         {&searchCandidates(), &searchContacts(), &searchCompanies(), &searchJobs()}) {
      // Appends copies, so the records are held twice: here and in their own list.
      searchAll_.insert(searchAll_.end(), list->begin(), list->end());
    }
  });
  return searchAll_;
}

const std::vector<Candidate>& PreviewAPIController::candidates() {
  // Without a sample the list is empty, and every lookup by id is then a miss.
  std::call_once(candidatesOnce_,
                 [this] { candidates_ = Candidate::preview().value_or(std::vector<Candidate>{}); });
  return candidates_;
}
