/*
 * These tests check the sample data that PreviewAPIController serves in place of the service.
 * Publisher calls go through subscribe, which collects what arrives in a Delivered, and async
 * calls go through await, which runs the task on the main queue. Delays run on the TestScheduler,
 * so a delayed result appears only after advance, while results without a delay can be read
 * straight after subscribing. The publisher and async forms of one call can differ in delay, error
 * or result, so they are checked apart.
 */
#include "VellomarMobile/Controllers/PreviewControllers/PreviewAPIController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Tests/Support/FakeRoot.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskSort.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Models/Interviews/InterviewItem.h"
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"
#include "VellomarMobile/Models/Tasks/TaskMutationResults.h"
#include "VellomarMobile/Models/Tasks/TasksByDateRange.h"

namespace {

// What a publisher delivered so far.
template <class T>
struct Delivered {
  std::vector<T> values;
  // Set only when the completion is a failure; finished becomes true for both kinds of ending.
  std::optional<NetworkError> failure;
  bool finished = false;
};

// A preview facade on a virtual clock, with no session: a call that went to
// the service would fail for want of a client.
class PreviewAPIControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = std::make_shared<FakeRoot>();
    preview_ = std::make_shared<PreviewAPIController>(
        root_, PreviewAccount{"preview@example.com", "sampling"}, nullptr,
        std::optional<AnyScheduler>(scheduler_.eraseToAnyScheduler()));
    ASSERT_FALSE(preview_->apollo());
  }
  void TearDown() override { root_->tearDown(); }

  template <class T>
  std::shared_ptr<Delivered<T>> subscribe(const AnyPublisher<T, NetworkError>& publisher) {
    // Shared by both closures and the caller, so a value that arrives after a later advance shows
    // up in the pointer already returned. The subscription is kept in the fixture's set so that it
    // outlives this call.
    auto delivered = std::make_shared<Delivered<T>>();
    subscriptions_.insert(publisher.sink(
        [delivered](const Subscribers::Completion<NetworkError>& completion) {
          delivered->finished = true;
          if (completion.isFailure()) delivered->failure = completion.error();
        },
        [delivered](const T& value) { delivered->values.push_back(value); }));
    return delivered;
  }
  // Runs the task to its end, moving the virtual clock on as it waits;
  // the seconds it waited.
  template <class T>
  double await(Task<T>& task) {
    double waited = 0;
    task.start(DispatchQueue::main());
    // Lets the task run up to its first wait before the clock moves; a task that needs no delay
    // ends here and the result is 0.
    RunLoop::main().runUntilIdle();
    // The cap of 10 virtual seconds keeps a task that never ends from hanging the test. Each turn
    // moves the clock by 0.1 and then drains the main queue, so a delay of 1.2 takes about twelve
    // turns.
    while (!task.isDone() && waited < 10) {
      scheduler_.advance(0.1);
      waited += 0.1;
      RunLoop::main().runUntilIdle();
    }
    return waited;
  }

  TestScheduler scheduler_;
  std::shared_ptr<FakeRoot> root_;
  std::shared_ptr<PreviewAPIController> preview_;
  CancellableSet subscriptions_;
};

TEST_F(PreviewAPIControllerTest, SignsInOnlyTheExactPreviewAccount) {
  // Each pair is wrong in one way only: a capital in the address, a leading space, a capital in
  // the password. Neither trimming nor case folding is allowed.
  for (const auto& [user, password] :
       std::vector<std::pair<std::string, std::string>>{{"Preview@example.com", "sampling"},
                                                        {" preview@example.com", "sampling"},
                                                        {"preview@example.com", "Sampling"}}) {
    auto refused = subscribe(preview_->loginWithPasswordPublisher(user, password));
    ASSERT_TRUE(refused->failure) << user;
    EXPECT_EQ(refused->failure->kind(), NetworkError::Case::unauthorized);
    EXPECT_EQ(refused->failure->code(), 401);
    EXPECT_EQ(refused->failure->text(), "Bad credentials");
  }

  auto signedIn =
      subscribe(preview_->loginWithPasswordPublisher("preview@example.com", "sampling"));
  ASSERT_EQ(signedIn->values.size(), 1u);
  EXPECT_TRUE(signedIn->finished && !signedIn->failure);
  const AuthenticatedUser& user = signedIn->values.front();
  EXPECT_EQ(user.dataAPI.userId(), "preview@example.com");
  EXPECT_EQ(user.dataAPI.expiresIn(), 37600);
  // The creation time comes from the root's date controller and not from the system clock, so it
  // can be compared exactly.
  EXPECT_EQ(user.dataAPI.createdAt(), root_->dateController()->today());
  EXPECT_EQ(user.dataAPI.token(), "token");
  EXPECT_EQ(user.currentUser.user.firstName, CurrentUser::preview()->user.firstName);
  // Nothing is registered or stored.
  EXPECT_FALSE(preview_->apollo());
  EXPECT_FALSE(preview_->currentUser.get());

  auto awaited = preview_->loginWithPasswordAsync("preview@example.com", "wrong");
  await(awaited);
  // An async call reports its failure when the result is taken, so await itself returns normally
  // even for a refused login.
  EXPECT_THROW(awaited.get(), NetworkError);
}

TEST_F(PreviewAPIControllerTest, TasksAndInterviewsAreTheSamplesAroundTheStartDay) {
  const Calendar& calendar = root_->dateController()->calendar;
  // The start has a time of day unlike any sample's, which shows that the samples set their own
  // hour on the start day. With a start on the 20th at 15:30, the first task begins on the 8th at
  // 9:45.
  const Date start = *calendar.dateBySettingHour(15, 30, 0, root_->dateController()->today());
  auto tasks = subscribe(preview_->tasksPublisher(start, start, start, false, false,
                                                  VellomarAPI::UserTaskSort::priority, 5, 1));
  ASSERT_EQ(tasks->values.size(), 1u);
  const TasksByDateRange& page = tasks->values.front();
  // Offset 5 and limit 1 are handed back in the page but not applied: both samples are returned
  // and the total is 2.
  ASSERT_EQ(page.items.size(), 2u);
  EXPECT_EQ(page.total, 2);
  EXPECT_EQ(page.offset, 5);
  EXPECT_EQ(page.limit, 1);
  EXPECT_EQ(page.items[0].title.size(), 208u);
  EXPECT_EQ(page.items[1].title.size(), 28u);
  EXPECT_EQ(*page.items[0].startAt,
            *calendar.dateBySettingHour(9, 45, 0, start) - days(12, calendar));
  EXPECT_EQ(*page.items[1].endAt, *calendar.dateBySettingHour(9, 50, 0, start) - days(4, calendar));
  EXPECT_FALSE(page.items[0].isCompleted);
  EXPECT_TRUE(page.items[1].isCompleted && page.items[1].isAllDay);
  ASSERT_TRUE(page.items[0].primaryRecord && page.items[0].primaryRecord->company);
  ASSERT_TRUE(page.items[1].primaryRecord && page.items[1].primaryRecord->candidate);
  ASSERT_EQ(page.sections.size(), 2u);
  EXPECT_TRUE(page.sections[1].value);

  // Completing a task changes nothing.
  auto completion = subscribe(preview_->taskCompletedPublisher(1, true));
  // The call ends without a failure and without a value, so callers must not wait for a result
  // from it.
  EXPECT_TRUE(completion->finished && completion->values.empty());
  auto again = subscribe(preview_->tasksPublisher(start, start, start, true, true,
                                                  VellomarAPI::UserTaskSort::dueDate, 0, 10));
  EXPECT_FALSE(again->values.front().items[0].isCompleted);

  auto interviews = subscribe(preview_->interviewsPublisher(start, start, 0, 10));
  ASSERT_EQ(interviews->values.size(), 1u);
  ASSERT_EQ(interviews->values.front().items.size(), 1u);
  EXPECT_EQ(interviews->values.front().total, 1);
  // The sample interview begins at the same moment as the first sample task.
  EXPECT_EQ(interviews->values.front().items.front().startAt, *page.items[0].startAt);
}

TEST_F(PreviewAPIControllerTest, SearchesMatchTheSamplesAfterTheirDelay) {
  // The query is in capitals and the sample is Olivia, so names are matched without regard to
  // case.
  auto found = subscribe(preview_->searchCandidatesPublisher("OLIVIA", 0, 10, false));
  // The delay is 1.2 seconds: at 1.1 nothing may have arrived, and the next 0.1 brings the value
  // and the completion.
  scheduler_.advance(1.1);
  EXPECT_TRUE(found->values.empty());
  scheduler_.advance(0.1);
  ASSERT_EQ(found->values.size(), 1u);
  ASSERT_FALSE(found->values.front().items.empty());
  EXPECT_EQ(found->values.front().items.front().givenName, "Olivia");
  EXPECT_TRUE(found->finished);

  // Phone numbers are matched as they are written.
  auto byPhone = preview_->searchContactsAsync("0491 570 400", 0, 10, true);
  // The async search does not wait on the clock, unlike the publisher above, so the waited time is
  // exactly 0.
  EXPECT_EQ(await(byPhone), 0);
  ASSERT_EQ(byPhone.get().items.size(), 1u);

  // Candidates first, then contacts, companies and jobs; paging counts all.
  const SearchRecordList all = PreviewAPIController::searchPreviewPage("", 0, 1000, [&] {
    auto everything = preview_->searchAllRecordsAsync("", 0, 1000, false);
    await(everything);
    return everything.get().items;
  }());
  ASSERT_FALSE(all.items.empty());
  EXPECT_EQ(all.items.front().entityType, VellomarAPI::SearchRecordType::candidate);
  EXPECT_EQ(all.items.back().entityType, VellomarAPI::SearchRecordType::job);
  // An offset past the end gives an empty page, while the total still tells how many records
  // matched.
  auto beyond = preview_->searchAllRecordsAsync("a", 1000, 10, false);
  await(beyond);
  EXPECT_TRUE(beyond.get().items.empty());
  EXPECT_GT(beyond.get().total, 0);
}

TEST_F(PreviewAPIControllerTest, CandidatesNotesDocumentsAndRecruitersComeFromTheSamples) {
  const std::int64_t id = Candidate::preview()->front().id;
  auto candidate = subscribe(preview_->candidateDetailHomePublisher(id, false));
  EXPECT_TRUE(candidate->values.empty());
  scheduler_.advance(0.1);
  ASSERT_EQ(candidate->values.size(), 1u);
  EXPECT_EQ(candidate->values.front().id, id);

  // The unknown id fails at once with 404 in the publisher form. The async form below waits 1.2
  // seconds first and then throws 400, so the two must not be expected to agree.
  auto unknown = subscribe(preview_->candidateDetailHomePublisher(-1, false));
  ASSERT_TRUE(unknown->failure);
  EXPECT_EQ(unknown->failure->code(), 404);
  EXPECT_EQ(unknown->failure->text(), "Not found");
  auto unknownAwaited = preview_->candidateDetailHomeAsync(-1, false);
  // Compared with a tolerance because the waited time is a sum of 0.1 steps, which floating point
  // does not hold exactly.
  EXPECT_NEAR(await(unknownAwaited), 1.2, 0.05);
  try {
    unknownAwaited.get();
    // Reached only when get returns without throwing; otherwise a missing error would let the test
    // pass.
    ADD_FAILURE() << "no failure";
  } catch (const NetworkError& error) {
    EXPECT_EQ(error.code(), 400);
    EXPECT_EQ(error.text(), "Bad request");
  }

  auto notes = subscribe(preview_->candidateDetailNotesPublisher(99));
  scheduler_.advance(1.1);
  ASSERT_EQ(notes->values.size(), 1u);
  ASSERT_EQ(notes->values.front().size(), 20u);
  EXPECT_EQ(notes->values.front().back().note, "Note 19");

  // The publisher ends without a value, but the async form must return something and gives a list
  // that is present and empty.
  auto documents = subscribe(preview_->candidateDetailDocumentsPublisher(id, 0, 100, false));
  EXPECT_TRUE(documents->finished && documents->values.empty());
  auto awaitedDocuments = preview_->candidateDetailDocumentsAsync(id, 0, 100, false);
  await(awaitedDocuments);
  ASSERT_TRUE(awaitedDocuments.get().attachments);
  EXPECT_TRUE(awaitedDocuments.get().attachments->empty());

  // The repeated 103 yields one recruiter, and the result does not follow the order of the
  // request: 103, 101, 103 comes back as 101, 103.
  auto recruiters = subscribe(preview_->getRecruitersPublisher({103, 101, 103}));
  scheduler_.advance(0.2);
  ASSERT_EQ(recruiters->values.size(), 1u);
  ASSERT_EQ(recruiters->values.front().size(), 2u);
  EXPECT_EQ(recruiters->values.front()[0].id, 101);
  EXPECT_EQ(recruiters->values.front()[1].id, 103);
  // Asking for no recruiters is an error with code 400, not an empty list, and it comes without
  // any delay.
  auto noRecruiter = subscribe(preview_->getRecruitersPublisher({}));
  ASSERT_TRUE(noRecruiter->failure);
  EXPECT_EQ(noRecruiter->failure->code(), 400);

  auto keywords = subscribe(preview_->candidatesByKeywordPublisher({"Go"}, true, 1, 0, 50));
  EXPECT_TRUE(keywords->finished && keywords->values.empty());
}

TEST_F(PreviewAPIControllerTest, WhatItDoesNotOverrideStillGoesToTheService) {
  auto contact = subscribe(preview_->contactDetailHomePublisher(3001, false));
  // The failure arrives by way of the main queue, so the queue must be drained before it is read.
  RunLoop::main().runUntilIdle();
  ASSERT_TRUE(contact->failure);
  EXPECT_EQ(contact->failure->kind(), NetworkError::Case::other);
}

}  // namespace
