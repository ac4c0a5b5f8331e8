#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ServiceTest.h"
#include "VellomarMobile/Application/SearchState.h"
#include "VellomarMobile/Application/Shell/PreviewRoots.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Companies/Company.h"
#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHeaderCardViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

namespace {

// The record screens over a design-time root whose facade talks to the
// stand-in, signed in as its user.
class RecordDetailServiceTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // Returning here leaves root null when the base SetUp has skipped the test; TearDown runs all
    // the same and resets an empty root.
    if (IsSkipped()) return;
    root = makePreviewRoot();
    root->toastController()
        ->toastMessage.publisher()
        .sink([this](const std::optional<ToastMessage>& toast) {
          if (toast) toasts.push_back(toast->message);
        })
        .store(subscriptions);
    // Waits for the sign-in to finish. If it fails, the fatal assertion leaves SetUp and
    // GoogleTest doesn't run the test body, so no test works with a signed-out root.
    ASSERT_TRUE(outcomeOf(root->apiController()
                              ->loginWithPasswordPublisher(standIn().user(), standIn().password())
                              .receive(AnyScheduler::main()))
                    .isSuccess());
  }
  void TearDown() override {
    // Ends the toast sink before the root is released, since the sink captures this fixture.
    subscriptions.clear();
    root.reset();
    RunLoop::main().reset();
    ServiceTest::TearDown();
  }

  // Loads the Details tab and waits for the answer.
  void load(RecordDetailHomePageViewModel& home, bool isRefresh) {
    if (isRefresh) {
      home.searchRefresh();
    } else {
      home.search();
    }
    // Checked straight after the call: a search that set isBusy later would let the wait below
    // finish before the request had begun.
    ASSERT_TRUE(home.isBusy.get());
    // Thirty seconds is the upper limit, not a delay; the loop stops as soon as isBusy is false.
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return !home.isBusy.get(); },
                                              SchedulerStride::seconds(30)));
    // Runs what is still queued on the main loop when isBusy falls, so that callers assert on
    // settled values.
    testsupport::drainMainLoop();
  }

  PreviewRoot root;
  std::vector<std::string> toasts;
  CancellableSet subscriptions;
};

TEST_F(RecordDetailServiceTest, TheFullCandidateFillsNineSections) {
  auto screen = root->createCandidateDetailViewModel(
      SearchCandidate::make(2001, std::nullopt, {.firstName = "Daniel", .lastName = "Okafor"}));
  // The card from before the load, compared further down to show that the load puts a new card in
  // its place.
  const auto firstCard = screen->headerCardViewModel.get();
  auto home = screen->homeViewModel;
  load(*home, false);

  // Expected titles go through the same translation lookup as the app's texts, so rewording a
  // translation doesn't break the test, while a changed key or order does.
  auto t = [](const char* key) { return Translatable::localized(key); };
  std::vector<std::string> titles;
  const auto state = home->searchState.get();
  for (const auto& section :
       std::get<CandidateDetailHomeSearchState::found>(state.value).result.sections) {
    titles.push_back(section.title);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{
                        t("candidatedetailview-section-summary-title"),
                        t("candidatedetailview-section-personal-detail-title"),
                        t("candidatedetailview-section-current-employment-title"),
                        t("candidatedetailview-section-ideal-employment-title"),
                        t("detailview-section-other-information-title"),
                        t("detailview-section-folders-title"),
                        t("candidatedetailview-section-session-career-update-title"),
                        t("candidatedetailview-section-emergency-contact-details-title"),
                        t("detailview-section-recruiters-title")}));
  const auto recents = root->recentRecordsController()->candidates.get();
  ASSERT_TRUE(recents);
  // Exactly one entry: loading the candidate records it once, and the sign-in adds none.
  ASSERT_EQ(recents->size(), 1u);
  EXPECT_EQ(recents->front().id, 2001);
  EXPECT_NE(screen->headerCardViewModel.get(), firstCard);
  EXPECT_EQ(screen->headerCardViewModel.get()->cardStatus.get(), "Active");
  EXPECT_TRUE(toasts.empty());
  EXPECT_EQ(home->createDetailEmailViewModel()->data.otherEmails,
            std::vector<std::string>{"d.okafor@work.example"});
}

TEST_F(RecordDetailServiceTest, TheCompanyAndItsPrimaryContactLoadFromTheStandIn) {
  auto company = root->createCompanyDetailViewModel(
      SearchCompany::make(4001, std::nullopt, {.companyName = "Atlas Digital"}));
  load(*company->homeViewModel, false);
  // Has to be read after the load, and is checked before the name is taken from it.
  const auto& loaded = company->homeViewModel->company();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name, "Atlas Digital");
  const auto state = company->homeViewModel->searchState.get();
  EXPECT_EQ(std::get<DetailHomeSearchState::found>(state.value).result.sections.size(), 7u);
  EXPECT_EQ(company->headerCardViewModel.get()->cardTitle.get(), "Atlas Digital");
  ASSERT_TRUE(root->recentRecordsController()->companies.get());
  EXPECT_EQ(root->recentRecordsController()->companies.get()->front().id, 4001);

  // The primary contact opens from the company; its own load names its
  // company, which opens back.
  auto contact = company->homeViewModel->createDetailContactViewModel();
  // The link exists only once the company has loaded with a primary contact, so a null here means
  // the answer lacked one.
  ASSERT_TRUE(contact);
  // Opening the contact doesn't load it; the last name, the number and the way back are checked
  // after this second load.
  load(*contact->homeViewModel, false);
  ASSERT_TRUE(contact->homeViewModel->contact());
  EXPECT_EQ(contact->homeViewModel->contact()->lastName, "Clarke");
  EXPECT_EQ(contact->contactNumber.get(), "+44 7700 900301");
  EXPECT_EQ(contact->floatingActionItems.get().size(), 3u);
  // The way back is checked by its id alone, 4001 again, without loading the company a second
  // time.
  auto back = contact->homeViewModel->createDetailCompanyViewModel();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->homeViewModel->id, 4001);
  // Covers both loads, the company's and the contact's, because the list isn't cleared between
  // them.
  EXPECT_TRUE(toasts.empty());
}

TEST_F(RecordDetailServiceTest, TheJobLoadsFromTheStandInWithItsSectionsContactsAndCompany) {
  // Lets work that the sign-in left on the main loop run first, so that the current user is in
  // place before the job screen is created.
  testsupport::drainMainLoop();
  ASSERT_TRUE(root->apiController()->currentUser.get());
  auto screen = root->createJobDetailViewModel(
      SearchJob::make(5001, std::nullopt, {.jobTitle = "Senior Software Engineer"}));
  const auto firstCard = screen->headerCardViewModel.get();
  auto home = screen->homeViewModel;
  load(*home, false);
  // The row checks below depend on a loaded job, so there is no point in going on without one.
  ASSERT_TRUE(home->job());

  auto t = [](const char* key) { return Translatable::localized(key); };
  // A permanent job with a fee and a start: every section, in order.
  std::vector<std::string> leading{t("jobdetailview-section-details-title"),
                                   t("jobdetailview-section-skills-title"),
                                   t("jobdetailview-section-company-contacts-title"),
                                   t("jobdetailview-section-salary-title"),
                                   t("jobdetailview-section-fees-title"),
                                   t("jobdetailview-section-candidate-dates-title"),
                                   t("jobdetailview-section-description-title"),
                                   t("jobdetailview-section-categorisation-title"),
                                   t("jobdetailview-section-compliance-title"),
                                   t("jobdetailview-section-interview-title"),
                                   t("detailview-section-folders-title"),
                                   t("detailview-section-recruiters-title"),
                                   ""};
  EXPECT_EQ(home->leadingTitleTexts.get(), leading);
  const auto& rows = home->configuration();
  // The workplace has no address lines: its city, state and country.
  EXPECT_EQ(rows.workPlaceViewModel->text.get(), "London, Greater London, United Kingdom");
  EXPECT_EQ(rows.workTypeViewModel->text.get(), "Permanent");
  EXPECT_EQ(rows.workflowViewModel->text.get(), "Permanent recruitment");
  EXPECT_EQ(rows.primaryContactViewModel->text.get(), "Hannah Clarke");
  EXPECT_EQ(rows.otherContactsViewModel->text.get(), "Owen Price");
  // With the line above, this makes three other contacts: Owen Price by name and two more as a
  // count.
  EXPECT_EQ(rows.otherContactsViewModel->textMore.get(), "+2 more");
  EXPECT_EQ(rows.feesViewModel.size(), 4u);
  const auto recents = root->recentRecordsController()->jobs.get();
  ASSERT_TRUE(recents);
  EXPECT_EQ(recents->front().id, 5001);
  EXPECT_NE(screen->headerCardViewModel.get(), firstCard);
  EXPECT_EQ(screen->headerCardViewModel.get()->cardTitle.get(), "Senior Software Engineer");
  EXPECT_EQ(screen->floatingActionItems.get().size(), 3u);

  // Its company loads in turn.
  auto company = home->createDetailCompanyViewModel();
  ASSERT_TRUE(company);
  // The job brings only the link to its company; the name is checked after the company's own load.
  load(*company->homeViewModel, false);
  ASSERT_TRUE(company->homeViewModel->company());
  EXPECT_EQ(company->homeViewModel->company()->name, "Atlas Digital");
  EXPECT_TRUE(toasts.empty());
}

// A refresh the service fails, for each kind: one toast, and the rows and
// what the screens opened from them show stay as the load before left them.
class RecordDetailRefreshServiceTest : public RecordDetailServiceTest,
                                       public ::testing::WithParamInterface<const char*> {
 protected:
  // Works for any screen type whose homeViewModel derives from RecordDetailHomePageViewModel and
  // offers the summary, other and email view models. That lets one body serve all four kinds.
  template <class Model>
  void refreshFails(const std::shared_ptr<Model>& screen) {
    // The reference stays valid because the caller's shared_ptr, though a temporary, lives until
    // the call returns.
    auto& home = *screen->homeViewModel;
    load(home, false);
    // An empty list here means that the single toast counted below comes from the refresh and not
    // from the load before it.
    ASSERT_TRUE(toasts.empty());
    const auto state = home.searchState.get();
    // Copied out as a string, and the field count below as a number, so the refresh can't alter
    // the values it is compared with.
    const std::string summary = home.createDetailSummaryViewModel()->data.summaryHTML;
    const std::size_t fields = home.createDetailOtherViewModel()->data.fields.size();
    // May be null, in which case the email comparison at the end is left out.
    const auto email = home.createDetailEmailViewModel();

    // Goes in between the two loads: any earlier and the first load would fail, leaving no rows to
    // keep.
    standIn().addFault("status=500", "/graphql");
    load(home, true);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(home.searchState.get(), state);
    // Asks the home view model for a new summary instead of reusing the old one, so the check sees
    // what a user opening that screen after the failure would get.
    EXPECT_EQ(home.createDetailSummaryViewModel()->data.summaryHTML, summary);
    EXPECT_EQ(home.createDetailOtherViewModel()->data.fields.size(), fields);
    if (email) {
      EXPECT_EQ(home.createDetailEmailViewModel()->data.mainEmail, email->data.mainEmail);
      EXPECT_EQ(home.createDetailEmailViewModel()->data.otherEmails, email->data.otherEmails);
    }
  }
};

TEST_P(RecordDetailRefreshServiceTest, AFailedRefreshShowsOneToastAndKeepsTheRows) {
  testsupport::drainMainLoop();
  ASSERT_TRUE(root->apiController()->currentUser.get());
  // GetParam() gives a const char*, and comparing that with a literal would compare addresses. As
  // a std::string, the text is compared.
  const std::string kind = GetParam();
  if (kind == "candidate") {
    refreshFails(root->createCandidateDetailViewModel(
        SearchCandidate::make(2001, std::nullopt, {.firstName = "Daniel", .lastName = "Okafor"})));
  } else if (kind == "company") {
    refreshFails(root->createCompanyDetailViewModel(
        SearchCompany::make(4001, std::nullopt, {.companyName = "Atlas Digital"})));
  } else if (kind == "contact") {
    refreshFails(root->createContactDetailViewModel(
        SearchContact::make(3001, std::nullopt, {.firstName = "Hannah", .lastName = "Clarke"})));
  } else {
    // Takes whatever the branches above don't match, so a kind added to the list below needs a
    // branch of its own or it would run as a job.
    refreshFails(root->createJobDetailViewModel(
        SearchJob::make(5001, std::nullopt, {.jobTitle = "Senior Software Engineer"})));
  }
}

// GoogleTest names the cases by position, from /0 for the candidate to /3 for the job, so
// reordering the values changes which kind a name refers to.
INSTANTIATE_TEST_SUITE_P(Kinds, RecordDetailRefreshServiceTest,
                         ::testing::Values("candidate", "company", "contact", "job"));

}  // namespace
