// The candidate screen's view models: the floating actions and header card
// from the candidate's summary, the Details tab's loading, sections and
// taps, and the secondary screens it opens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Reactive/Subjects.h"
#include "Tests/Support/TestSupport.h"
#include "Tests/VellomarMobile/Screens/Core/Details/RecordsTestAPI.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Application/SearchState.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Record/DetailSecondaryTitleBarView.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHeaderCardViewModel.h"
#include "VellomarMobile/Screens/Details/Record/SearchRecordDetailCommandBarView.h"
#include "VellomarMobile/Screens/Details/Record/SearchRecordDetailTitleBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCareerUpdate/DetailCareerUpdateViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSkills/DetailSkillsViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSuitability/DetailSuitabilityViewModel.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

namespace {

using ::testing::ElementsAre;
using testsupport::drainMainLoop;

// Log lines at or above debug level, kept.
class KeptLog : public LogWriter {
 public:
  LogLevel level() const override { return LogLevel::debug; }
  // Lines are kept whole, with their level tag, because a test below looks for "[DBG]" in them.
  void write(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

// An empty status becomes no status at all, not a Status with an empty name. So candidateKey("",
// "") has neither an address nor a status, while candidateKey("", "Available") has a status
// flagged true. The mobile number is there in both cases.
SearchCandidate candidateKey(std::string email = "jordan@example.com", std::string status = "") {
  return SearchCandidate::make(2001,
                               status.empty() ? std::nullopt : std::optional(Status{status, true}),
                               {.firstName = "Jordan",
                                .lastName = "Avery",
                                .email = std::move(email),
                                .mobile = "+44 7700 900123"});
}

// A candidate with a value for every section.
Candidate fullCandidate() {
  // The folders and the career update are what add two sections to the seven that are always
  // expected. The linked contact adds the first personal row, and the other addresses make the
  // e-mail row open a screen. Tests that need less start from this candidate and remove values.
  Candidate candidate;
  candidate.id = 2001;
  candidate.firstName = "Jordan";
  candidate.lastName = "Avery";
  candidate.email = "jordan@example.com";
  candidate.otherEmails = std::vector<std::string>{"j.avery@example.org", "ja@example.net"};
  candidate.mobile = "+44 7700 900123";
  candidate.summary = "<p>Ten years in logistics</p>";
  candidate.contact = ProjectedContact{.id = 3001, .firstName = "Jordan", .lastName = "Avery"};
  candidate.folders = std::vector<Folder>{{.id = 1, .name = "Shortlist"}};
  candidate.careerUpdate.seekingStatus = "Open to offers";
  candidate.customFields = std::vector<CustomField>{{.id = 7, .name = "Visa", .value = {"Tier 2"}}};
  candidate.emergencyContact.name = "Sam Avery";
  return candidate;
}

// Drives the candidate's view models without their screens. The constructor installs the test's
// API, toast record and log before a test creates a model, so nothing a model does goes past them.
class CandidateDetailTest : public ::testing::Test {
 protected:
  CandidateDetailTest() {
    test.root->setAPIController(api);
    test.recordToasts();
    test.root->loggingController()->addLogger(log);
  }

  std::shared_ptr<CandidateDetailViewModel> makeScreen(
      const SearchCandidate& key = candidateKey()) {
    auto screen = test.root->createCandidateDetailViewModel(key, presenter);
    // Lets work queued while the model was built finish, so that a test starts from a settled
    // screen.
    drainMainLoop();
    return screen;
  }

  // Loads the screen's Details tab and answers it.
  void load(CandidateDetailViewModel& screen, const Candidate& candidate) {
    // Must come first: it creates the held request that the next lines answer. Calling load()
    // again answers the newest request, not an earlier one.
    screen.homeViewModel->search();
    api->candidate.held.back().send(candidate);
    api->candidate.held.back().sendFinished();
    drainMainLoop();
  }

  static std::vector<std::string> sectionTitles(const CandidateDetailHomePageViewModel& home) {
    std::vector<std::string> titles;
    const auto& state = home.searchState.get();
    // Any state but found gives an empty list and not a failure, so a missing result shows up as a
    // difference in the compared titles.
    if (const auto* found = std::get_if<CandidateDetailHomeSearchState::found>(&state.value)) {
      for (const auto& section : found->result.sections) titles.push_back(section.title);
    }
    return titles;
  }

  static std::shared_ptr<DetailCellViewModelContainer> row(
      const CandidateDetailHomePageViewModel& home, std::size_t section, std::size_t index) {
    // A copy of the state, which keeps the reference taken from it on the next line valid until
    // the function returns.
    const auto state = home.searchState.get();
    const auto& found = std::get<CandidateDetailHomeSearchState::found>(state.value);
    // at() throws for a section or row that does not exist, so a wrong index fails the test and
    // does not read past the end. The returned pointer stays usable after the local copy is gone.
    return found.result.sections.at(section).records.at(index).shared();
  }

  // Declared before api and presenter, since both initialisers use test.root.
  ScreensTestRoot test;
  // The candidate's details answered by the test, its documents at once,
  // empty.
  std::shared_ptr<RecordsAPIController> api = [this] {
    auto api = std::make_shared<RecordsAPIController>(test.root->unowned());
    // The test decides when each answer arrives, which also lets it answer requests out of step
    // with later ones.
    api->candidate.holds = true;
    api->candidateDocuments.answer = DocumentsData{};
    return api;
  }();
  std::shared_ptr<KeptLog> log = std::make_shared<KeptLog>();
  std::shared_ptr<PresentingViewModel> presenter =
      makeViewModel<PageViewModel>(test.root, std::shared_ptr<PresentingViewModel>());
};

TEST_F(CandidateDetailTest, TheScreenIsBuiltWithFourTabsAndTheCandidatesFloatingActions) {
  auto screen = makeScreen();
  ASSERT_EQ(screen->pageViewModels().size(), 4u);
  EXPECT_EQ(screen->pageViewModels()[0], screen->homeViewModel);
  EXPECT_EQ(screen->pageViewModels()[3], screen->applicationsViewModel);
  for (std::size_t index = 0; index < 4; ++index) {
    // The page's own index counts from 1 while the list counts from 0: the Documents tab at place
    // 2 has the index 3.
    EXPECT_EQ(screen->pageViewModels()[index]->pageIndex, static_cast<std::int64_t>(index + 1));
  }
  // The screen and its Details tab hold separate summary objects, so code that needs both to
  // change has to update both.
  EXPECT_NE(screen->searchItem(), screen->homeViewModel->searchItem());
  EXPECT_EQ(screen->title.get(), Translatable::localized("candidatedetailview-nav-title"));
  EXPECT_EQ(screen->contactNumber.get(), "+44 7700 900123");

  // The first two actions do not depend on the candidate's data. The third needs an address and
  // carries the full name with it, so these values must match the key.
  const std::vector<FloatingActionType> three{
      {FloatingActionType::createTask{}},
      {FloatingActionType::addDocument{}},
      {FloatingActionType::sendEmail{"Jordan Avery", "jordan@example.com"}}};
  EXPECT_EQ(screen->floatingActionItems.get(), three);
  for (const auto& page : screen->pageViewModels())
    EXPECT_EQ(page->floatingActionItems.get(), three);

  // A reload without an e-mail address or numbers: two actions and no call bar.
  const auto firstCard = screen->headerCardViewModel.get();
  const auto firstSummary = screen->searchItem();
  // A key with only a first name. The card model and the summary are replaced by new objects, so a
  // caller that kept the old ones does not see the change.
  screen->updateHeaderCardView(SearchCandidate::make(2001, std::nullopt, {.firstName = "Jordan"}));
  EXPECT_NE(screen->headerCardViewModel.get(), firstCard);
  EXPECT_NE(screen->searchItem(), firstSummary);
  // A missing number is an empty string here, not an empty optional, and the bars decide by that.
  EXPECT_EQ(screen->contactNumber.get(), "");
  for (const auto& page : screen->pageViewModels())
    EXPECT_EQ(page->floatingActionItems.get().size(), 2u);
  // Create task and add document remain, on the screen as well as on each page; if only one side
  // were updated, the buttons would change when the user switches tabs.
  EXPECT_EQ(screen->floatingActionItems.get().size(), 2u);
}

TEST_F(CandidateDetailTest, AnEmptyStatusReadsNoStatusInTheInactiveStyle) {
  auto screen = makeScreen(candidateKey("", ""));
  EXPECT_EQ(screen->headerCardViewModel.get()->cardStatus.get(),
            Translatable::localized("detailheadercardview-no-status"));
  // Without a status the card is inactive, and the text shown is a localized placeholder, not an
  // empty label.
  EXPECT_FALSE(screen->headerCardViewModel.get()->cardActive.get());
  auto active = makeScreen(candidateKey("", "Available"));
  EXPECT_EQ(active->headerCardViewModel.get()->cardStatus.get(), "Available");
  EXPECT_TRUE(active->headerCardViewModel.get()->cardActive.get());
}

TEST_F(CandidateDetailTest,
       CreateTaskOpensOneEditorForThisCandidateWithNoAssigneeBeforeTheUserIsKnown) {
  auto screen = makeScreen();
  std::vector<std::optional<CandidateDetailViewModel::DisplayState>> states;
  // A new subscriber first receives the current value, which is why the list compared below begins
  // with an empty state before the one set by the button.
  screen->displayState.publisher()
      .sink([&](const auto& state) { states.push_back(state); })
      .store(test.subscriptions);
  screen->floatingActionButtonTapped({FloatingActionType::createTask{}});
  // Exactly two entries: a button tap must publish the state once, or a listening screen could
  // push a second editor.
  EXPECT_THAT(states, ElementsAre(std::nullopt,
                                  CandidateDetailViewModel::DisplayState::isShowingCreateTask));

  // Makes sure of the condition the test is about: the user has not been loaded, so there is
  // nobody to fill in as the assignee.
  ASSERT_FALSE(api->currentUser.get());
  auto editor = screen->createTaskEntryCreateViewModel();
  ASSERT_TRUE(editor->primaryRecord.get() && editor->primaryRecord.get()->candidate);
  EXPECT_EQ(editor->primaryRecord.get()->candidate->id, 2001);
  EXPECT_TRUE(editor->assignees.get().empty());
  EXPECT_EQ(editor->presentingViewModel(), screen);

  // Dismissals: every mode clears the screen's state; only a swipe back
  // clears the Details tab's too.
  screen->homeViewModel->displayState =
      CandidateDetailHomePageViewModel::DisplayState::isShowingDetailEmail;
  // The Details tab's state was set just before. After this call it must still be there, which
  // shows that the two states are cleared separately.
  screen->childViewModelDidDismiss(DismissMode::manual);
  EXPECT_FALSE(screen->displayState.get());
  EXPECT_TRUE(screen->homeViewModel->displayState.get());
  // The screen's state was cleared above, so it is set again; otherwise its clearing by the swipe
  // could not be seen.
  screen->floatingActionButtonTapped({FloatingActionType::createTask{}});
  screen->childViewModelDidDismiss(DismissMode::swipedBack);
  EXPECT_FALSE(screen->displayState.get());
  EXPECT_FALSE(screen->homeViewModel->displayState.get());
}

TEST_F(CandidateDetailTest, TheSendEmailActionLogsTheNameAtDebugLevelOnly) {
  auto screen = makeScreen();
  // Capturing starts after the screen is built and ends right after the tap, so the text holds
  // only what the action itself prints.
  testing::internal::CaptureStdout();
  screen->floatingActionButtonTapped(
      {FloatingActionType::sendEmail{"Jordan Avery", "jordan@example.com"}});
  const std::string printed = testing::internal::GetCapturedStdout();
  // The name must not appear on standard output, whatever the kept log receives.
  EXPECT_EQ(printed.find("Jordan"), std::string::npos);
  // Counts the matching lines and does not just look for one, so a message logged twice is noticed
  // too.
  const auto named = std::ranges::count_if(log->lines, [](const std::string& line) {
    return line.find("email Jordan Avery") != std::string::npos;
  });
  EXPECT_EQ(named, 1);
  // Goes through all lines kept since the fixture was made, including those from building the
  // screen: any line with the name has to carry the debug tag.
  for (const auto& line : log->lines) {
    if (line.find("Jordan") != std::string::npos) {
      EXPECT_NE(line.find("[DBG]"), std::string::npos) << line;
    }
  }
}

TEST_F(CandidateDetailTest, TheDetailsTabShowsSevenSectionsEmptyAndNineForAFullCandidate) {
  auto screen = makeScreen();
  auto home = screen->homeViewModel;
  EXPECT_EQ(home->firstName.get(), "Jordan");
  // The titles have ten fixed places, more than the seven sections shown now. Places without a
  // section hold an empty string, so a section's index can be used directly.
  EXPECT_EQ(home->leadingTitleTexts.get().size(), 10u);
  EXPECT_EQ(home->trailingTitleTexts.get().size(), 10u);
  auto t = [](const char* key) { return Translatable::localized(key); };
  // Nothing has been loaded yet: these seven sections come from the key alone and are shown while
  // the candidate is still to be fetched.
  EXPECT_EQ(
      sectionTitles(*home),
      (std::vector<std::string>{t("candidatedetailview-section-summary-title"),
                                t("candidatedetailview-section-personal-detail-title"),
                                t("candidatedetailview-section-current-employment-title"),
                                t("candidatedetailview-section-ideal-employment-title"),
                                t("detailview-section-other-information-title"),
                                t("candidatedetailview-section-emergency-contact-details-title"),
                                t("detailview-section-recruiters-title")}));

  const auto firstCard = screen->headerCardViewModel.get();
  load(*screen, fullCandidate());
  // One request only; building the screen did not ask for the candidate, search() did.
  EXPECT_THAT(api->candidate.requests, ElementsAre(false));
  const auto titles = sectionTitles(*home);
  ASSERT_EQ(titles.size(), 9u);
  // The two optional sections go in after the first five, at 5 and 6, giving 7 + 2 = 9. Code that
  // uses fixed section numbers past 4 must allow for that shift.
  EXPECT_EQ(titles[5], t("detailview-section-folders-title"));
  EXPECT_EQ(titles[6], t("candidatedetailview-section-session-career-update-title"));
  auto leading = home->leadingTitleTexts.get();
  // The nine titles have to match the sections one by one, as a title is found by its section's
  // index. The tenth place is left empty.
  EXPECT_EQ(std::vector<std::string>(leading.begin(), leading.begin() + 9), titles);
  EXPECT_EQ(leading[9], "");
  // The personal details open with the linked contact's row.
  const auto& contactRow =
      std::get<std::shared_ptr<DetailTextCellViewModel>>(row(*home, 1, 0)->cellType);
  // The row has a label to tap and not the contact's name: its text is the localized "view" title.
  EXPECT_EQ(contactRow->type.get(), DetailTextItemType::contact);
  EXPECT_EQ(contactRow->text.get(), t("detailcellview-view-title"));
  // Stored once as a recent record; the header card is a new one.
  ASSERT_TRUE(test.root->recentRecordsController()->candidates.get());
  EXPECT_EQ(test.root->recentRecordsController()->candidates.get()->size(), 1u);
  EXPECT_NE(screen->headerCardViewModel.get(), firstCard);
  // Busy ends with the load, and an empty toast list shows that no error was reported on the way.
  EXPECT_FALSE(home->isBusy.get());
  EXPECT_TRUE(test.toasts.empty());
}

TEST_F(CandidateDetailTest, ALoadOvertakenByARefreshNeverShows) {
  auto screen = makeScreen();
  auto home = screen->homeViewModel;
  home->search();
  home->searchRefresh();
  // Both requests must exist before they are indexed below: 0 is the overtaken search and 1 the
  // refresh.
  ASSERT_EQ(api->candidate.held.size(), 2u);
  Candidate stale = fullCandidate();
  stale.summary = "stale";
  // The overtaken request answers first, before the main loop has run, so its value could still be
  // queued when the newer one arrives. It must be dropped even then, and not merely be overwritten
  // by luck of the order.
  api->candidate.held[0].send(stale);
  api->candidate.held[1].send(fullCandidate());
  api->candidate.held[1].sendFinished();
  drainMainLoop();
  EXPECT_EQ(home->candidate()->summary, "<p>Ten years in logistics</p>");
  EXPECT_EQ(test.root->recentRecordsController()->candidates.get()->size(), 1u);
}

TEST_F(CandidateDetailTest, RowTapsOpenTheirScreensOnlyWithSomethingToShow) {
  using State = CandidateDetailHomePageViewModel::DisplayState;
  auto screen = makeScreen();
  auto home = screen->homeViewModel;
  Candidate single = fullCandidate();
  // Takes away what the e-mail row and the summary card would open. The rows remain in the list,
  // and only their taps must do nothing.
  single.otherEmails.reset();
  single.summary.clear();
  load(*screen, single);
  auto tap = [&](std::size_t section, std::size_t index) {
    // Cleared before each tap; otherwise the state left by the previous tap could pass for the
    // result of this one.
    home->displayState = std::nullopt;
    // Finds the row in the current state at each call, so the same helper still works after the
    // second load has built new rows.
    home->itemSelector()(row(*home, section, index));
    drainMainLoop();
    return home->displayState.get();
  };
  // Personal details: contact, mobile, phone, e-mail, birthday, address.
  EXPECT_EQ(tap(1, 3), std::nullopt);  // one address only
  EXPECT_EQ(tap(0, 0), std::nullopt);  // no summary
  EXPECT_EQ(tap(1, 0), State::isShowingDetailContact);
  EXPECT_EQ(tap(1, 1), std::nullopt);  // a number row
  // With the folders and the career update present, these are sections 5 and 6; for a candidate
  // without them the same numbers would be other sections.
  EXPECT_EQ(tap(5, 0), State::isShowingDetailFolder);
  EXPECT_EQ(tap(6, 0), State::isShowingDetailCareerUpdate);
  EXPECT_EQ(tap(4, 5),
            State::isShowingDetailOther);  // the custom fields, last of other information

  // The same screen is loaded again with the full candidate, so the two rows that did nothing
  // above must now open theirs.
  home->searchRefresh();
  api->candidate.held.back().send(fullCandidate());
  api->candidate.held.back().sendFinished();
  drainMainLoop();
  EXPECT_EQ(tap(1, 3), State::isShowingDetailEmail);
  EXPECT_EQ(tap(0, 0), State::isShowingDetailSummary);
}

TEST_F(CandidateDetailTest, SecondaryScreensReportManualAndRuleOffAllButTheLastField) {
  auto screen = makeScreen();
  auto home = screen->homeViewModel;
  load(*screen, fullCandidate());
  // The state a tap on the e-mail row would set. It has to be there first, so that the back button
  // below has something to clear.
  home->displayState = CandidateDetailHomePageViewModel::DisplayState::isShowingDetailEmail;
  auto email = home->createDetailEmailViewModel();
  EXPECT_EQ(email->floatingActionItems.get(), screen->floatingActionItems.get());
  EXPECT_EQ(email->commandBarContactNumber(), "+44 7700 900123");
  // The secondary screen clears nothing of its own here: it reports its end to the Details tab's
  // model, which drops its display state.
  email->titleBarLeadingButtonTapped();
  EXPECT_FALSE(home->displayState.get());

  std::vector<std::shared_ptr<DetailCustomFieldViewModel>> fields;
  for (const char* name : {"Visa", "Notice", "Driving licence"}) {
    fields.push_back(test.root->createDetailCustomFieldViewModel(name, "yes"));
  }
  auto custom = test.root->createDetailCustomFieldsViewModel("Jordan Avery", "Other details",
                                                             fields, home->searchItem(), {}, home);
  // With three fields the rows 0 and 1 are ruled off and row 2, the last, is not, so the answer
  // depends on the number of fields and not on the row alone.
  EXPECT_TRUE(custom->showsSeparator(0));
  EXPECT_TRUE(custom->showsSeparator(1));
  EXPECT_FALSE(custom->showsSeparator(2));

  // Create task from a secondary screen: this candidate, the screen presenting.
  email->floatingActionButtonTapped({FloatingActionType::createTask{}});
  // The e-mail screen has a display state of its own, so the editor opens from there and not from
  // the candidate screen beneath it.
  EXPECT_EQ(email->displayState.get(), DetailSecondaryViewModel::DisplayState::isShowingCreateTask);
  auto editor = email->createTaskEntryCreateViewModel();
  // The candidate is handed down from the Details tab's summary, so the task belongs to the same
  // record as one created from the main screen.
  EXPECT_EQ(editor->primaryRecord.get()->candidate->id, 2001);
}

TEST_F(CandidateDetailTest, TheCallBarShowsOnlyWithANumberAndTheBarsReadTheirTitles) {
  auto screen = makeScreen();
  auto bar = makeView<SearchRecordDetailCommandBarView>(screen);
  EXPECT_FALSE(bar->isHidden());
  // Neither a mobile nor a phone number, so the bar must be hidden as soon as it is built, without
  // a later change of the number.
  auto silent = makeScreen(SearchCandidate::make(2002, std::nullopt, {.firstName = "Sam"}));
  auto hidden = makeView<SearchRecordDetailCommandBarView>(silent);
  EXPECT_TRUE(hidden->isHidden());

  auto title = makeView<SearchRecordDetailTitleBarView>(screen);
  EXPECT_EQ(title->titleLabel()->text(), Translatable::localized("candidatedetailview-nav-title"));
  EXPECT_EQ(title->trailingView(), nullptr);
  load(*screen, fullCandidate());
  auto email = screen->homeViewModel->createDetailEmailViewModel();
  auto secondary = makeView<DetailSecondaryTitleBarView>(
      email, Translatable::localized("emaildetailview-title"));
  EXPECT_EQ(secondary->titleLabel()->text(), Translatable::localized("emaildetailview-title"));
  EXPECT_EQ(secondary->subtitleLabel()->text(), "Jordan Avery");
  // Set so that the button's effect can be seen; an empty state would pass the last check without
  // any tap.
  screen->homeViewModel->displayState =
      CandidateDetailHomePageViewModel::DisplayState::isShowingDetailEmail;
  // Runs the button's handlers directly, with no window or hit test, and so covers the path from
  // the button through the e-mail model to the Details tab.
  secondary->backButton()->sendActions(UIControl::Event::touchUpInside());
  EXPECT_FALSE(screen->homeViewModel->displayState.get());
}

TEST_F(CandidateDetailTest, TheCandidatesOwnScreensTakeTheLoadedCandidateAndReportBackToTheTab) {
  using State = CandidateDetailHomePageViewModel::DisplayState;
  auto screen = makeScreen();
  auto home = screen->homeViewModel;
  // Before a load there is only the summary from the key, which lacks the data these two screens
  // show. They give null, so a caller has to check before it opens them.
  EXPECT_EQ(home->createDetailCareerUpdateViewModel(), nullptr);
  EXPECT_EQ(home->createDetailSuitabilityViewModel(), nullptr);

  Candidate candidate = fullCandidate();
  candidate.skillCategories = std::vector<SkillCategory>{{1, "Engineering", std::nullopt}};
  // A single preference marked as an exclusion; the suitability model sorts it into its
  // exclusions, which the count of 1 below checks.
  candidate.suitability.preferences = {
      {.id = 1, .suitabilityEnum = VellomarAPI::SuitabilityEnum::exclusion}};
  load(*screen, candidate);
  auto skills = home->createDetailSkillsViewModel();
  auto career = home->createDetailCareerUpdateViewModel();
  auto suitability = home->createDetailSuitabilityViewModel();
  // Stops the test before a null model is dereferenced in the checks that follow.
  ASSERT_TRUE(skills && career && suitability);
  EXPECT_EQ(skills->data.skillCategories.size(), 1u);
  EXPECT_EQ(career->data.careerUpdate.seekingStatus, "Open to offers");
  EXPECT_EQ(suitability->exclusions.size(), 1u);
  // Pointers to the common base let one loop check all three models. They own nothing; the shared
  // pointers above keep the models alive.
  for (DetailSecondaryViewModel* model :
       std::vector<DetailSecondaryViewModel*>{skills.get(), career.get(), suitability.get()}) {
    EXPECT_EQ(model->subtitleBar(), "Jordan Avery");
    // The Details tab presents them, not the candidate screen, so their end is reported to the
    // tab.
    EXPECT_EQ(model->presentingViewModel(), home);
    EXPECT_EQ(model->floatingActionItems.get(), home->floatingActionItems.get());
    EXPECT_EQ(model->commandBarContactNumber(), "+44 7700 900123");
    // The same state serves for all three, as only its clearing matters. It is set anew in each
    // round because the round before has cleared it.
    home->displayState = State::isShowingDetailSkills;
    model->titleBarLeadingButtonTapped();
    EXPECT_FALSE(home->displayState.get());
  }
}

}  // namespace
