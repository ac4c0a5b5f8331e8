// The job screen's view models: the builder, the floating actions, the
// Details tab's loading, rows, sections and taps, and the record screens
// it opens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Reactive/Subjects.h"
#include "Tests/Support/TestSupport.h"
#include "Tests/VellomarMobile/Screens/Core/Details/RecordsTestAPI.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Application/SearchState.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Jobs/Job.h"
#include "VellomarMobile/Models/User/CurrentUser.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Documents/AddDocumentViewModel.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHeaderCardViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

namespace {

using ::testing::ElementsAre;
using testsupport::drainMainLoop;
using JobTabState = JobDetailHomePageViewModel::DisplayState;

ProjectedContact person(std::int64_t id, std::string first, std::string last) {
  return ProjectedContact{.id = id,
                          .firstName = std::move(first),
                          .lastName = std::move(last),
                          .role = "Hiring manager",
                          .email = "someone@atlas.example",
                          .mobile = "+44 7700 900000",
                          .employerName = "Atlas Digital"};
}

// The job of the examples: a workplace without address lines, skill tags
// matched all together, three other contacts, a salary in dollars for a
// user counting in dong, one compliance requirement, folders; no work type
// of the user's, so no fees and no candidate dates.
Job exampleJob() {
  Job job;
  job.id = 1;
  job.title = "Product Manager";
  job.description = "Here is the description of Job";
  job.numberOfJobs = 5;
  job.source = "Referral";
  job.matchingCandidateCount = 30;
  // The job names its workflow by id alone. The row's text comes from the user's workflows, where
  // the test class lists 7 as "Standard hiring"; an id that is not listed, such as 99, leaves the
  // row empty.
  job.workflowId = 7;
  job.stage = JobStage{.id = 61, .name = "Shortlisting"};
  // One address serves the workplace and the company, so both rows come out as "HCM, 700000, VN":
  // the parts that are set, joined by commas, with nothing for the address lines left out.
  const Address hcm{.city = "HCM", .state = "700000", .country = "VN"};
  job.workplaceAddress = hcm;
  job.projectedCompany =
      ProjectedCompany{.id = 4001, .name = "Atlas Digital", .city = "HCM", .address = hcm};
  job.projectedContact = person(3001, "Hannah", "Clarke");
  // The order matters. The first contact, Owen Price, is the one whose name the row shows and
  // whose record opens when one other contact is asked for; the two after him are only counted.
  job.projectedOtherContacts = std::vector<ProjectedContact>{
      person(3004, "Owen", "Price"), person(3005, "Leah", "Morgan"), person(3002, "Ravi", "Shah")};
  job.skillTags = JobSkillTags{.tags = {"Design", "Code", "Swim"}, .matchAll = true};
  job.salary = JobSalary{.rateLow = 10, .rateHigh = 20, .currencyCode = "USD"};
  // One of the two lists is empty, yet the single custom-field requirement is enough to fill the
  // compliance row and to make it open its screen.
  job.compliance = JobQualifier{
      .attachmentQualifiers = std::vector<JobAttachmentQualifier>{},
      .customFieldQualifiers = std::vector<JobCustomFieldQualifier>{{.id = 1, .name = "Visa"}}};
  // A loaded custom field adds a row to the first section: the eight fixed rows take positions 0
  // to 7, so this one sits at 8.
  job.customFields = std::vector<CustomField>{{.id = 7, .name = "Budget", .value = {"Q3"}}};
  // Having folders is what adds the folders section. There are two, so a list that grew on a
  // refresh instead of being replaced would show as more than two.
  job.folders = std::vector<Folder>{{.id = 1, .name = "Hot jobs"}, {.id = 2, .name = "London"}};
  job.category =
      JobCategory{.id = 71, .name = "IT", .subcategory = JobSubcategory{.id = 711, .name = "Web"}};
  job.interviewEvaluationTemplate = JobInterviewEvaluationTemplate{.name = "Panel"};
  return job;
}

// Lists the titles in the order shown. A state other than found gives an empty list, so a test
// fails on its comparison instead of on an exception.
std::vector<std::string> jobSectionTitles(const RecordDetailHomePageViewModel& home) {
  std::vector<std::string> titles;
  const auto state = home.searchState.get();
  if (const auto* found = std::get_if<DetailHomeSearchState::found>(&state.value)) {
    for (const auto& section : found->result.sections) titles.push_back(section.title);
  }
  return titles;
}

// Finds a row by its place among the sections now shown, not by section type. The description is
// section 4 of the example job but would be 6 once fees and candidate dates appear before it. A
// state other than found, or a position past the end, throws, so the test fails at once instead of
// reading out of bounds.
std::shared_ptr<DetailCellViewModelContainer> jobRow(const RecordDetailHomePageViewModel& home,
                                                     std::size_t section, std::size_t index) {
  const auto state = home.searchState.get();
  const auto& found = std::get<DetailHomeSearchState::found>(state.value);
  return found.result.sections.at(section).records.at(index).shared();
}

std::string jobText(const char* key) {
  return Translatable::localized(key);
}

// Gives each test a root, an API whose job answers are held until the test sends them, and a page
// to present from. A test makes the screen with makeJob, may answer its request with load, then
// reads the rows or taps them. The members are built in the order declared, before the
// constructor's body, and the later two need the root.
class JobDetailTest : public ::testing::Test {
 protected:
  JobDetailTest() {
    CurrentUser me;
    me.user.currencyCode = "VND";
    me.workflows = {{.id = 7, .name = "Standard hiring"}};
    // The one work type the user has. A job's type is found here by its name: "Permanent" matches,
    // while "Casual" leaves the work type row empty and workType() unset.
    me.workTypes = {{.name = "Permanent",
                     .salaryType = VellomarAPI::SalaryRateTypeEnum::year,
                     .placementType = VellomarAPI::PlacementTypeEnum::permanent}};
    api->currentUser = me;
    test.root->setAPIController(api);
    test.recordToasts();
  }

  // Opens job 1 from a search result. Until a job is loaded, the title, contact person and number
  // come from this result. An empty e-mail gives a screen without the send e-mail action.
  std::shared_ptr<JobDetailViewModel> makeJob(std::string email = "hannah@atlas.example") {
    auto screen =
        test.root->createJobDetailViewModel(SearchJob::make(1, Status{"Open", true},
                                                            {.firstName = "Hannah",
                                                             .lastName = "Clarke",
                                                             .jobTitle = "Product Manager",
                                                             .companyName = "Atlas Digital",
                                                             .email = std::move(email),
                                                             .mobile = "+44 7700 900301"}),
                                            presenter);
    drainMainLoop();
    return screen;
  }

  // Loads the Details tab and answers it with the job.
  void load(JobDetailHomePageViewModel& home, const Job& job, bool isRefresh = false) {
    // Both calls are expected to add a request to held at once, which makes back() below the one
    // just started. Earlier requests are left unanswered.
    isRefresh ? home.searchRefresh() : home.search();
    api->job.held.back().send(job);
    api->job.held.back().sendFinished();
    // The answer counts only once the main loop has run; reading the rows before this could show
    // the state from before the load.
    drainMainLoop();
  }

  // Taps a row and returns the screen it asks for.
  std::optional<JobTabState> tap(JobDetailHomePageViewModel& home, std::size_t section,
                                 std::size_t index) {
    // Clears what an earlier tap asked for. Without this a row that opens nothing would return the
    // previous screen instead of nullopt.
    home.displayState = std::nullopt;
    home.itemSelector()(jobRow(home, section, index));
    drainMainLoop();
    return home.displayState.get();
  }

  // Declared first, since the initialisers of api and presenter use it; it is also destroyed last.
  ScreensTestRoot test;
  // The job's details answered by the test.
  std::shared_ptr<RecordsAPIController> api = [this] {
    auto api = std::make_shared<RecordsAPIController>(test.root->unowned());
    // With this set an answer waits in held until a test sends it. That lets a test look at the
    // screen before the load, or have two requests open at once.
    api->job.holds = true;
    return api;
  }();
  std::shared_ptr<PresentingViewModel> presenter =
      makeViewModel<PageViewModel>(test.root, std::shared_ptr<PresentingViewModel>());
};

TEST_F(JobDetailTest, TheBuilderMakesThreeJobTabsAndTheFloatingActionsFollowTheEmail) {
  auto screen = makeJob();
  ASSERT_EQ(screen->pageViewModels().size(), 3u);
  EXPECT_EQ(screen->pageViewModels()[0], screen->homeViewModel);
  EXPECT_EQ(screen->pageViewModels()[1], screen->notesViewModel);
  EXPECT_EQ(screen->pageViewModels()[2], screen->documentsViewModel);
  EXPECT_EQ(screen->viewModelColorType(), ViewModelColorType::job);
  // Page numbers start at 1, so the tab at position 0 has pageIndex 1. Each tab must offer the
  // same actions as the screen.
  for (std::size_t index = 0; index < 3; ++index) {
    const auto& page = screen->pageViewModels()[index];
    EXPECT_EQ(page->pageIndex, static_cast<std::int64_t>(index + 1));
    EXPECT_EQ(page->viewModelColorType(), ViewModelColorType::job);
    EXPECT_EQ(page->floatingActionItems.get(), screen->floatingActionItems.get());
  }
  EXPECT_EQ(screen->title.get(), jobText("jobdetailview-nav-title"));
  EXPECT_NE(screen->searchItem(), screen->homeViewModel->searchItem());
  EXPECT_EQ(screen->homeViewModel->title.get(), "Product Manager");
  EXPECT_EQ(screen->addDocumentSubtitle(), "Product Manager");
  EXPECT_EQ(screen->entityType(), VellomarAPI::SearchRecordType::job);
  EXPECT_EQ(screen->contactNumber.get(), "+44 7700 900301");
  // With an e-mail: create task, add document, then send e-mail to the
  // job's contact person.
  const auto items = screen->floatingActionItems.get();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_TRUE(std::holds_alternative<FloatingActionType::createTask>(items[0].value));
  EXPECT_TRUE(std::holds_alternative<FloatingActionType::addDocument>(items[1].value));
  const auto* email = std::get_if<FloatingActionType::sendEmail>(&items[2].value);
  ASSERT_TRUE(email);
  EXPECT_EQ(email->name, "Hannah Clarke");
  EXPECT_EQ(email->email, "hannah@atlas.example");

  // An empty e-mail counts as none: the third action is dropped, on the screen and on its
  // documents tab alike.
  auto silent = makeJob("");
  EXPECT_EQ(silent->floatingActionItems.get().size(), 2u);
  EXPECT_EQ(silent->documentsViewModel->floatingActionItems.get().size(), 2u);
}

TEST_F(JobDetailTest, TheFloatingActionsAndTheMenuAskForTheirScreens) {
  using ScreenState = JobDetailViewModel::DisplayState;
  auto screen = makeJob();
  // Requests are collected from the publisher because displayState holds just the latest one and
  // could not show that a request was repeated.
  std::vector<std::optional<ScreenState>> published;
  CancellableSet subscriptions;
  // The publisher starts with the current value; dropFirst leaves only the changes made by the
  // calls below.
  screen->displayState.publisher()
      .dropFirst()
      .sink([&](const std::optional<ScreenState>& state) { published.push_back(state); })
      .store(subscriptions);

  screen->floatingActionButtonTapped({FloatingActionType::createTask{}});
  auto editor = screen->createTaskEntryCreateViewModel();
  ASSERT_TRUE(editor);
  ASSERT_TRUE(editor->primaryRecord.get());
  EXPECT_EQ(editor->primaryRecord.get()->job->id, 1);
  EXPECT_EQ(editor->presentingViewModel(), screen);
  // Neither of these publishes a request of its own: five actions are made here and three values
  // are expected.
  screen->cameraActionTapped();
  screen->photoLibraryActionTapped();
  // A cancelled picker leaves the request; asking again publishes it again.
  screen->documentActionTapped();
  // The same value set twice must be published twice; dropping repeats would make a second attempt
  // do nothing.
  screen->documentActionTapped();
  EXPECT_THAT(published,
              ElementsAre(ScreenState::isShowingCreateTask, ScreenState::isShowingAddDocument,
                          ScreenState::isShowingAddDocument));
  auto form = screen->createAddDocumentViewModel(URL::fileURLWithPath("/tmp/spec.pdf"));
  ASSERT_TRUE(form);
  EXPECT_EQ(form->presentingViewModel(), screen);

  // Any dismissal clears the request; only a swipe back reaches the tab.
  screen->homeViewModel->displayState = JobTabState::isShowingDetailSummary;
  // At this point the screen still asks for the add-document form and the tab for its summary, so
  // each call shows which of the two requests it clears.
  screen->childViewModelDidDismiss(DismissMode::manual);
  EXPECT_FALSE(screen->displayState.get());
  EXPECT_TRUE(screen->homeViewModel->displayState.get());
  screen->childViewModelDidDismiss(DismissMode::swipedBack);
  EXPECT_FALSE(screen->homeViewModel->displayState.get());
}

TEST_F(JobDetailTest, ALoadedJobFillsItsSectionsRowsAndHeader) {
  auto screen = makeJob();
  auto home = screen->homeViewModel;
  // Before the load: every section but fees, candidate dates and folders;
  // the details hold their eight fixed rows; one title slot per section
  // type after the page's own.
  EXPECT_EQ(home->leadingTitleTexts.get().size(), 13u);
  EXPECT_EQ(home->trailingTitleTexts.get().size(), 13u);
  // Nine of the twelve section types are shown at this point, while the title lists keep their
  // fixed 13 slots.
  EXPECT_EQ(jobSectionTitles(*home).size(), 9u);
  const auto before = home->searchState.get();
  EXPECT_EQ(std::get<DetailHomeSearchState::found>(before.value).result.sections[0].records.size(),
            8u);
  const auto firstCard = screen->headerCardViewModel.get();

  load(*home, exampleJob());
  EXPECT_THAT(api->job.requests, ElementsAre(false));
  const std::vector<std::string> shown{jobText("jobdetailview-section-details-title"),
                                       jobText("jobdetailview-section-skills-title"),
                                       jobText("jobdetailview-section-company-contacts-title"),
                                       jobText("jobdetailview-section-salary-title"),
                                       jobText("jobdetailview-section-description-title"),
                                       jobText("jobdetailview-section-categorisation-title"),
                                       jobText("jobdetailview-section-compliance-title"),
                                       jobText("jobdetailview-section-interview-title"),
                                       jobText("detailview-section-folders-title"),
                                       jobText("detailview-section-recruiters-title")};
  EXPECT_EQ(jobSectionTitles(*home), shown);
  // The app's English table writes them in capitals.
  EXPECT_EQ(shown,
            (std::vector<std::string>{"JOB DETAILS", "JOB SKILLS", "COMPANY AND CONTACTS", "SALARY",
                                      "JOB DESCRIPTION", "JOB CATEGORISATION", "COMPLIANCE",
                                      "INTERVIEW EVALUATION TEMPLATE", "FOLDERS", "RECRUITERS"}));
  auto leading = shown;
  // Ten sections are shown, so three of the 13 slots stay blank.
  leading.insert(leading.end(), {"", "", ""});
  EXPECT_EQ(home->leadingTitleTexts.get(), leading);

  const auto& rows = home->configuration();
  EXPECT_EQ(rows.workPlaceViewModel->text.get(), "HCM, 700000, VN");
  EXPECT_EQ(rows.addressViewModel->text.get(), "HCM, 700000, VN");
  EXPECT_EQ(rows.skillsListViewModel->text.get(), "Design, Code, Swim");
  EXPECT_EQ(rows.skillsViewModel->text.get(), jobText("detailview-detail-skills-all"));
  EXPECT_EQ(rows.candidateMatchesViewModel->text.get(), "30");
  EXPECT_EQ(rows.numberJobsViewModel->text.get(), "5");
  EXPECT_EQ(rows.jobIDViewModel->text.get(), "1");
  EXPECT_EQ(rows.workflowViewModel->text.get(), "Standard hiring");
  EXPECT_EQ(rows.workTypeViewModel->text.get(), "");
  // The name depends on the user's own currency as well as the job's code. value_or keeps a lookup
  // that gives nothing from being read as an empty optional.
  EXPECT_EQ(rows.currencyViewModel->text.get(),
            Formatting::currencyFullName("USD", "VND").value_or("?"));
  EXPECT_EQ(rows.primaryContactViewModel->text.get(), "Hannah Clarke");
  EXPECT_EQ(rows.otherContactsViewModel->text.get(), "Owen Price");
  EXPECT_EQ(rows.otherContactsViewModel->textMore.get(), "+2 more");
  // The row shows a fixed title, not the name of the requirement, "Visa".
  EXPECT_EQ(rows.complianceViewModel->text.get(),
            jobText("jobdetailview-detail-compliance-details-title"));
  EXPECT_EQ(rows.evaluationViewModel->text.get(), "Panel");
  EXPECT_EQ(rows.subcategoryViewModel->text.get(), "Web");
  EXPECT_EQ(home->otherContacts().size(), 3u);
  // The custom-fields row follows the job ID.
  EXPECT_TRUE(std::holds_alternative<std::shared_ptr<DetailCustomFieldsCellViewModel>>(
      jobRow(*home, 0, 8)->cellType));

  // Stored as a recent job; a new header card and summary from the job.
  ASSERT_TRUE(test.root->recentRecordsController()->jobs.get());
  EXPECT_EQ(test.root->recentRecordsController()->jobs.get()->size(), 1u);
  EXPECT_EQ(test.root->recentRecordsController()->jobs.get()->front().id, 1);
  EXPECT_NE(screen->headerCardViewModel.get(), firstCard);
  EXPECT_EQ(screen->searchItem()->email, "someone@atlas.example");
  EXPECT_EQ(screen->contactNumber.get(), "+44 7700 900000");
  EXPECT_FALSE(home->isBusy.get());
  EXPECT_TRUE(test.toasts.empty());
}

// Differs from the example job by a work type the user has, a fee and a start. Those bring in the
// two sections that were missing: 10 + 2 = 12.
TEST_F(JobDetailTest, TheUsersWorkTypeGivesFeesAndCandidateDates) {
  auto screen = makeJob();
  auto home = screen->homeViewModel;
  Job job = exampleJob();
  job.workType = WorkType{.name = "Permanent"};
  job.fee = JobFee{.rateTypeEnum = VellomarAPI::FeeRateTypeEnum::percentage, .rate = 20};
  // A start without values is enough for the start date's row.
  job.start = JobStart{};
  load(*home, job);
  ASSERT_TRUE(home->workType());
  EXPECT_EQ(home->configuration().workTypeViewModel->text.get(), "Permanent");
  // A permanent job: fee type, amount, per job and total; a start date.
  EXPECT_EQ(home->configuration().feesViewModel.size(), 4u);
  EXPECT_EQ(home->configuration().candidateDatesViewModel.size(), 1u);
  EXPECT_EQ(jobSectionTitles(*home).size(), 12u);
  EXPECT_EQ(home->leadingTitleTexts.get()[11], jobText("detailview-section-recruiters-title"));
  EXPECT_EQ(home->leadingTitleTexts.get()[12], "");
}

// Covers two ways a part can be missing: not loaded yet, and loaded without it. In both the
// factories return nothing, so a caller must check before presenting.
TEST_F(JobDetailTest, AJobMissingItsPartsShowsPlaceholdersAndOpensNoRecords) {
  auto screen = makeJob();
  auto home = screen->homeViewModel;
  EXPECT_FALSE(home->createDetailCompanyViewModel());
  EXPECT_FALSE(home->createDetailContactViewModel(true));
  Job bare = Job::placeholder(1);
  bare.workflowId = 99;                                               // not among the user's
  bare.workType = WorkType{.name = "Casual"};                         // nor this
  bare.projectedOtherContacts = exampleJob().projectedOtherContacts;  // without a primary one
  bare.compliance = JobQualifier{};                                   // no lists
  load(*home, bare);
  const auto& rows = home->configuration();
  for (const auto& text :
       {rows.companyViewModel->text.get(), rows.addressViewModel->text.get(),
        rows.primaryContactViewModel->text.get(), rows.otherContactsViewModel->text.get(),
        rows.payRateViewModel->text.get(), rows.workflowViewModel->text.get(),
        rows.workTypeViewModel->text.get(), rows.workPlaceViewModel->text.get(),
        rows.complianceViewModel->text.get(), rows.skillsViewModel->text.get()}) {
    EXPECT_EQ(text, "");
  }
  // Three other contacts were sent, but without a primary contact none is kept.
  EXPECT_TRUE(home->otherContacts().empty());
  EXPECT_FALSE(home->workType());
  EXPECT_EQ(jobSectionTitles(*home).size(), 9u);
  // Rows on their placeholders open nothing; neither do the records.
  EXPECT_EQ(tap(*home, 2, 0), std::nullopt);
  EXPECT_EQ(tap(*home, 2, 3), std::nullopt);
  // Section 6 is still compliance here, as no section before it is missing.
  EXPECT_EQ(tap(*home, 6, 0), std::nullopt);
  EXPECT_FALSE(home->createDetailCompanyViewModel());
  EXPECT_FALSE(home->createDetailContactViewModel(true));
  EXPECT_FALSE(home->createDetailContactViewModel(false));
  EXPECT_TRUE(test.toasts.empty());
}

TEST_F(JobDetailTest, JobRowsOpenTheirScreensOnlyWithSomethingToShow) {
  auto screen = makeJob();
  auto home = screen->homeViewModel;
  load(*home, exampleJob());
  // Each case gives the section and row, counted from 0 among what the example job shows, and the
  // screen expected. The numbers move if a section or row is added before them.
  const std::vector<std::tuple<std::size_t, std::size_t, std::optional<JobTabState>>> cases{
      {0, 0, std::nullopt},  // the workplace
      {0, 1, std::nullopt},  // an item row
      {0, 8, JobTabState::isShowingDetailOther},
      {1, 1, std::nullopt},  // the skills list
      {1, 2, JobTabState::isShowingCandidateMatches},
      {2, 0, JobTabState::isShowingCompanyDetail},
      {2, 1, std::nullopt},  // the company's address
      {2, 2, JobTabState::isShowingContactDetail},
      {2, 3, JobTabState::isShowingOtherContacts},
      {4, 0, JobTabState::isShowingDetailSummary},
      {6, 0, JobTabState::isShowingComplianceDetail},
      {7, 0, std::nullopt},  // the evaluation template
      {8, 1, JobTabState::isShowingDetailFolder},
      {9, 1, std::nullopt},  // the recruiters
  };
  for (const auto& [section, index, expected] : cases) {
    SCOPED_TRACE(std::to_string(section) + "." + std::to_string(index));
    EXPECT_EQ(tap(*home, section, index), expected);
  }

  // One other contact opens its record instead of the list.
  Job single = exampleJob();
  single.projectedOtherContacts->resize(1);
  load(*home, single, true);
  EXPECT_EQ(home->configuration().otherContactsViewModel->textMore.get(), "");
  EXPECT_EQ(tap(*home, 2, 3), JobTabState::isShowingOtherContactDetail);
  // The tab's own request is cleared here without a swipe back, unlike when the dismissal reaches
  // the screen above it.
  home->childViewModelDidDismiss(DismissMode::autoMode);
  EXPECT_FALSE(home->displayState.get());
}

TEST_F(JobDetailTest, TheTabsChildScreensReadTheJobShown) {
  auto screen = makeJob();
  auto home = screen->homeViewModel;
  load(*home, exampleJob());

  auto summary = home->createDetailSummaryViewModel();
  EXPECT_EQ(summary->data.summaryHTML, "Here is the description of Job");
  EXPECT_EQ(summary->subtitleBar(), "Product Manager");
  EXPECT_EQ(home->createDetailOtherViewModel()->data.fields.size(), 1u);
  EXPECT_EQ(home->createDetailFolderViewModel()->subtitleBar(), "Product Manager");
  // A job has no e-mail screen, so this factory gives nothing even with a job loaded.
  EXPECT_FALSE(home->createDetailEmailViewModel());

  // The linked records: keys without e-mail or numbers, presented by the
  // tab.
  auto company = home->createDetailCompanyViewModel();
  ASSERT_TRUE(company);
  EXPECT_EQ(company->homeViewModel->id, 4001);
  EXPECT_EQ(company->homeViewModel->subtitle(), "Atlas Digital");
  EXPECT_EQ(company->presentingViewModel(), home);
  auto primary = home->createDetailContactViewModel(true);
  ASSERT_TRUE(primary);
  EXPECT_EQ(primary->homeViewModel->id, 3001);
  EXPECT_EQ(primary->searchItem()->email, "");
  EXPECT_EQ(primary->contactNumber.get(), "");
  EXPECT_EQ(primary->searchItem()->jobTitle, "Hiring manager");
  auto other = home->createDetailContactViewModel(false);
  ASSERT_TRUE(other);
  // False picks the first of the other contacts, 3004, and true the primary one.
  EXPECT_EQ(other->homeViewModel->id, 3004);
}

// (A refresh that fails: RecordRoutesTests.cpp, for every kind.)
TEST_F(JobDetailTest, OnlyTheLatestOfTwoLoadsCountsAndRefreshesListEachFolderOnce) {
  auto screen = makeJob();
  auto home = screen->homeViewModel;
  // Takes held[0], so the two searches below are held[1] and held[2].
  load(*home, exampleJob());

  // Two quick loads: the first is cancelled, only the second applies.
  home->search();
  home->search();
  // Three held requests: the one from the load and the two quick ones. A cancelled request keeps
  // its place in the list, which the indices below rely on.
  ASSERT_EQ(api->job.held.size(), 3u);
  Job first = exampleJob();
  first.title = "Stale";
  api->job.held[1].send(first);
  Job second = exampleJob();
  second.title = "Lead Product Manager";
  api->job.held[2].send(second);
  api->job.held[2].sendFinished();
  drainMainLoop();
  EXPECT_EQ(home->title.get(), "Lead Product Manager");
  EXPECT_THAT(api->job.requests, ElementsAre(false, false, false));

  // Refreshes that succeed list each folder once.
  load(*home, exampleJob(), true);
  load(*home, exampleJob(), true);
  // Four loads have been applied by now, with two folders each. Rows that were added to instead of
  // replaced would number eight.
  EXPECT_EQ(home->configuration().foldersViewModel.size(), 2u);
  EXPECT_TRUE(test.toasts.empty());
}

}  // namespace
