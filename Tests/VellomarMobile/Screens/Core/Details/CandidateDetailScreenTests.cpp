// The candidate screen in a phone-sized window: its tabs, bars and header
// card, the task editor it pushes and pops, the placeholder tabs, and the
// taps elsewhere in the app that open it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/TestSupport.h"
#include "Tests/VellomarMobile/Screens/Core/Details/RecordScreenWindow.h"
#include "Tests/VellomarMobile/Screens/Core/Details/RecordsTestAPI.h"
#include "Tests/VellomarMobile/Screens/Core/Home/Interviews/InterviewsTestData.h"
#include "Tests/VellomarMobile/Screens/Core/Home/ShownListRows.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Application/SearchState.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Controls/Detail/DetailStatusBarView.h"
#include "VellomarMobile/Controls/UIKit/EmptyViews.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewController.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailViewController.h"
#include "VellomarMobile/Screens/Details/Record/DetailApplicationViewModel.h"
#include "VellomarMobile/Screens/Details/Record/DetailDocumentViewModel.h"
#include "VellomarMobile/Screens/Details/Record/DetailNoteViewModel.h"
#include "VellomarMobile/Screens/Details/Record/DetailPlacementViewModel.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHeaderCardView.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePageDataSource.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailNotesPageViewController.h"
#include "VellomarMobile/Screens/Details/Record/SearchRecordDetailCommandBarView.h"
#include "VellomarMobile/Screens/Details/Record/SearchRecordDetailTitleBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPhoto/DetailPhotoViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSummary/DetailSummaryViewController.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewDetailViewController.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewsItemViewModel.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesViewController.h"
#include "VellomarMobile/Screens/Home/TaskDetail/TaskDetailViewController.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewController.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewModel.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TasksItemViewModel.h"

namespace {

using testsupport::drainMainLoop;
using testsupport::runMainLoopUntil;

// The mobile number is what makes the Call bar show, the e-mail address adds the third floating
// action, and the missing status gives the header card its "NO STATUS" text. Tests that want a
// screen without them answer the load with a barer candidate.
SearchCandidate screenCandidateKey() {
  return SearchCandidate::make(2001, std::nullopt,
                               {.firstName = "Jordan",
                                .lastName = "Avery",
                                .email = "jordan@example.com",
                                .mobile = "+44 7700 900123"});
}

// Puts the candidate screen into a phone-sized window whose requests the test answers by hand. The
// constructor's body runs after the member initialisers, so api is complete when it is given to
// the root, and the root has it before a test makes a view model.
class CandidateDetailScreenTest : public ::testing::Test {
 protected:
  CandidateDetailScreenTest() { test.root->setAPIController(api); }

  // The candidate's screen pushed over the navigation's first screen.
  std::shared_ptr<CandidateDetailViewController> show(
      std::shared_ptr<CandidateDetailViewModel> model = nullptr) {
    // A test passes its own model when it must prepare state before the view exists; otherwise a
    // fresh one is made from the common key.
    if (!model) model = test.root->createCandidateDetailViewModel(screenCandidateKey(), presenter);
    auto screen = makeViewController<CandidateDetailViewController>(model);
    // Pushed without animation, so after settle() the depth is 2: the navigation's first screen
    // and this one.
    navigation->pushViewController(screen, false);
    settle();
    return screen;
  }
  void settle() { phone.settle(); }
  // Answers the Details tab's load with the candidate.
  void answer(const Candidate& candidate) {
    // Takes the newest held request, so a load must have been asked for first, by show() or by
    // searchRefresh(). With no request held, back() would be called on an empty container.
    api->candidate.held.back().send(candidate);
    api->candidate.held.back().sendFinished();
    settle();
  }
  std::size_t depth() const { return phone.depth(); }
  void writePictureForAPerson(const std::string& name) { phone.writePictureForAPerson(name); }

  // Declared before api, whose initialiser reads test.root; members are initialised in the order
  // of their declaration.
  ScreensTestRoot test;
  // The candidate's details answered by the test, its documents at once,
  // empty.
  std::shared_ptr<RecordsAPIController> api = [this] {
    auto api = std::make_shared<RecordsAPIController>(test.root->unowned());
    // Held requests wait in held until the test sends a value, which lets a test look at the
    // screen both before and after the load.
    api->candidate.holds = true;
    api->candidateDocuments.answer = DocumentsData{};
    return api;
  }();
  std::shared_ptr<PresentingViewModel> presenter = makeViewModel<PresentingViewModel>();
  RecordScreenWindow phone;
  // These three refer to members of phone and so must be declared after it. They only shorten the
  // tests; the window, the navigation and the list stay owned by phone.
  std::shared_ptr<UIWindow>& window = phone.window;
  std::shared_ptr<NavigationController>& navigation = phone.navigation;
  std::vector<std::string>& broken = phone.broken;
};

TEST_F(CandidateDetailScreenTest, TheScreenShowsItsCardFourTabsAndTheBarsFromItsFirstFrame) {
  auto screen = show();
  // The streamed text is evaluated only when the expectation fails, and then the list is not
  // empty, so front() is not reached on an empty list.
  EXPECT_TRUE(broken.empty()) << broken.front();
  std::vector<std::string> tabs;
  for (const auto& cell : screen->carouselBarTitles()) {
    // std::get throws if a cell's configuration holds anything but a title, which fails the test
    // instead of skipping the cell.
    tabs.push_back(std::get<DetailCarouselBarViewCellConfiguration::title>(cell.value).text);
  }
  EXPECT_EQ(tabs, (std::vector<std::string>{"Details", "Notes", "Documents", "Resume"}));
  const auto pages = screen->controllers();
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[0], screen->homeController());
  EXPECT_EQ(pages[2], screen->documentsController());
  EXPECT_EQ(pages[3], screen->applicationsController());
  EXPECT_EQ(screen->statusBarStyle(), UIStatusBarStyle::lightContent);
  EXPECT_FALSE(navigation->isNavigationBarHidden());
  EXPECT_EQ(screen->titleBar()->titleLabel()->text(), "Candidate");
  EXPECT_EQ(screen->headerCardView()->titleView()->text(), "Jordan Avery");
  EXPECT_EQ(screen->headerCardView()->statusBar()->statusLabel()->text().value_or(""), "NO STATUS");
  EXPECT_FALSE(screen->commandBar()->isHidden());
  EXPECT_EQ(screen->commandBar()->superview(), screen->view().get());
  // Create task, add document and send e-mail; the last one depends on the address in the key, and
  // the reload below removes it.
  EXPECT_EQ(screen->floatingActionItemsView().size(), 3u);
  // The Details tab asked for the candidate once its view loaded.
  EXPECT_EQ(api->candidate.requests, std::vector<bool>{false});
  writePictureForAPerson("candidate-screen");

  // A reload that drops the numbers hides the Call bar and shows the new
  // card in the same card view; one that brings a number back shows it.
  const auto card = screen->headerCardView();
  // No e-mail address and no numbers, so both the Call bar and the third action must go. The
  // changed last name tells the new card's text from the first one's.
  Candidate silent;
  silent.id = 2001;
  silent.firstName = "Jordan";
  silent.lastName = "Avery-Reid";
  answer(silent);
  // The view is the same object while its text changes: the reload gives the existing view a new
  // model and does not rebuild it.
  EXPECT_EQ(screen->headerCardView(), card);
  EXPECT_EQ(card->titleView()->text(), "Jordan Avery-Reid");
  EXPECT_TRUE(screen->commandBar()->isHidden());
  EXPECT_EQ(screen->floatingActionItemsView().size(), 2u);
  // The first request has been answered and finished, so a new one is needed before answer() can
  // send a second candidate.
  screen->viewModel->homeViewModel->searchRefresh();
  // Only the phone is set and the mobile stays empty: one of the two numbers is enough for the
  // Call bar.
  silent.phone = "0113 496 0000";
  answer(silent);
  EXPECT_FALSE(screen->commandBar()->isHidden());

  // The Documents tab loaded its documents once, with its view; without
  // any it shows the empty state.
  screen->viewModel->currentPageIndex = 2;
  // Page indexes count from zero here, so 2 is the third tab, Documents, matching pages[2] above.
  settle();
  EXPECT_EQ(api->candidateDocuments.requests.size(), 1u);
  EXPECT_FALSE(screen->documentsController()->emptyView()->isHidden());
  EXPECT_TRUE(broken.empty()) << broken.front();
}

TEST_F(CandidateDetailScreenTest, CreateTaskPushesOneEditorForThisCandidateAndItsEndPopsIt) {
  auto screen = show();
  auto& model = *screen->viewModel;
  model.floatingActionButtonTapped({FloatingActionType::createTask{}});
  settle();
  // The navigation's first screen, the candidate and the editor make three.
  ASSERT_EQ(depth(), 3u);
  auto editor =
      std::dynamic_pointer_cast<TaskEntryViewController>(navigation->viewControllers().back());
  ASSERT_TRUE(editor);
  ASSERT_TRUE(editor->viewModel->primaryRecord.get());
  EXPECT_EQ(editor->viewModel->primaryRecord.get()->candidate->id, 2001);
  // The editor reports its end to the model that presents it. As that is this screen's model,
  // childViewModelDidDismiss() below stands for the editor's own report.
  EXPECT_EQ(editor->viewModel->presentingViewModel(), screen->viewModel);

  // The editor's end reported while it is on top pops it.
  model.childViewModelDidDismiss(DismissMode::manual);
  // The pop may need several turns of the main loop, so the depth is waited for and not read at
  // once.
  ASSERT_TRUE(runMainLoopUntil([&] { return depth() == 2; }));

  // Swiped away: the screen stays, and both display states are cleared.
  model.floatingActionButtonTapped({FloatingActionType::createTask{}});
  settle();
  ASSERT_EQ(depth(), 3u);
  // Set by hand so that its clearing can be seen. It belongs to the Details tab, not to the
  // screen, and a manual dismissal would leave it as it is.
  model.homeViewModel->displayState =
      CandidateDetailHomePageViewModel::DisplayState::isShowingDetailSkills;
  // Mimics the order of a swipe: the editor has left the stack before the dismissal is reported.
  // The report must then not pop again, or the candidate screen itself would go and the depth
  // would fall to 1.
  navigation->popViewController(false);
  model.childViewModelDidDismiss(DismissMode::swipedBack);
  settle();
  EXPECT_EQ(depth(), 2u);
  EXPECT_EQ(navigation->topViewController(), screen.get());
  EXPECT_FALSE(model.displayState.get());
  EXPECT_FALSE(model.homeViewModel->displayState.get());

  // A screen made while a child is asked for neither pushes nor pops.
  auto asked = test.root->createCandidateDetailViewModel(screenCandidateKey(), presenter);
  // The state is set before the view controller exists, so the controller meets it as the current
  // value and not as a change.
  asked->displayState = CandidateDetailViewModel::DisplayState::isShowingCreateTask;
  show(asked);
  // First screen, candidate and the new candidate screen. An editor pushed on top would make 4,
  // and a pop would leave 2.
  EXPECT_EQ(depth(), 3u);
}

TEST_F(CandidateDetailScreenTest, TheSummaryCardPushesTheSummaryScreenAndItsBackPopsIt) {
  auto screen = show();
  Candidate candidate;
  candidate.id = 2001;
  candidate.firstName = "Jordan";
  candidate.lastName = "Avery";
  candidate.summary = "<p>Ten years in logistics</p>";
  answer(candidate);
  // The summary is the first section and has a single card looked at here, at row 0. It opens a
  // screen only because the candidate has a summary.
  const auto cell = screen->homeController()->pageTableView()->cellForRow(IndexPath{0, 0});
  ASSERT_NE(cell, nullptr);
  UITesting::tap(*cell);
  settle();
  ASSERT_EQ(depth(), 3u);
  auto summary =
      std::dynamic_pointer_cast<DetailSummaryViewController>(navigation->viewControllers().back());
  ASSERT_TRUE(summary);
  // The markup reaches the summary screen as it was loaded, tags included.
  EXPECT_EQ(summary->viewModel->data.summaryHTML, "<p>Ten years in logistics</p>");

  // The button's action goes through the view model, so this covers the path from the summary's
  // model back to the screen that pops it.
  summary->viewModel->titleBarLeadingButtonTapped();
  ASSERT_TRUE(runMainLoopUntil([&] { return depth() == 2; }));
  EXPECT_EQ(navigation->topViewController(), screen.get());
}

TEST_F(CandidateDetailScreenTest, TheAvatarsLoadedPictureOpensThePhotoScreenOverTheRecord) {
  auto screen = show();
  const auto& header = screen->headerCardView();
  // No picture yet: the tap shows nothing.
  UITesting::tap(*header->actionTapAvatarView());
  settle();
  EXPECT_EQ(navigation->presentedViewController(), nullptr);

  auto picture = UIImage::named("icon_calendar");
  ASSERT_NE(picture, nullptr);
  // Sets the picture directly in place of a download, which is the state the avatar has once its
  // picture is loaded.
  header->viewModel->avatarViewModel.get()->avatar = picture;
  UITesting::tap(*header->actionTapAvatarView());
  settle();
  // The photo screen is presented over the navigation and not pushed, so it is looked for as the
  // presented controller and not in the stack.
  auto* photo = dynamic_cast<DetailPhotoViewController*>(navigation->presentedViewController());
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->viewModel->title, "Jordan Avery");
  // Compares pointers: the photo screen shows the very image the avatar holds, with no second
  // load.
  EXPECT_EQ(photo->viewModel->image, picture);
  // The avatar hides while its picture is shown full screen.
  EXPECT_EQ(header->avatarView()->alpha(), 0);
}

TEST_F(CandidateDetailScreenTest, TheNotesPanelKeepsBelowTheTallestHeaderSeen) {
  auto model = test.root->createCandidateDetailViewModel(screenCandidateKey(), presenter);
  // The page is pushed on its own, without the candidate screen around it, so the test can set the
  // header's height itself.
  auto notes = makeViewController<CandidateDetailNotesPageViewController>(model->notesViewModel);
  navigation->pushViewController(notes, false);
  settle();
  const auto& empty = notes->emptyView();
  EXPECT_EQ(empty->titleView()->text(), "Coming soon");
  // Centred 32 points above the page's middle while no header pushes it.
  EXPECT_NEAR(empty->frame().midY(), notes->view()->bounds().midY() - 32, 0.5);
  // The panel must start clearly above 300, or the next check could pass without the header having
  // moved it.
  EXPECT_LT(empty->frame().minY(), 290);

  // Each header keeps it 150 points below, a shorter one later too.
  model->notesViewModel->headerViewHeight = 150;
  settle();
  // A header of 150 plus the gap of 150 puts the panel's top at 300.
  EXPECT_NEAR(empty->frame().minY(), 300, 0.5);
  model->notesViewModel->headerViewHeight = 60;
  settle();
  // 60 plus 150 would be 210, but the tallest header seen so far, 150, still decides, so the panel
  // does not jump up when a header shrinks.
  EXPECT_NEAR(empty->frame().minY(), 300, 0.5);
  // A header too tall for the screen: the panel stays above the bottom.
  model->notesViewModel->headerViewHeight = 600;
  settle();
  // 600 plus 150 would ask for a top at 750. The page's height limits it, so that the panel's
  // lower edge stays in view.
  EXPECT_LE(empty->frame().maxY(), notes->view()->bounds().height());
  EXPECT_TRUE(broken.empty()) << broken.front();
}

TEST_F(CandidateDetailScreenTest, TheDetailsTabTitlesItsSectionsFlushWithTheCards) {
  auto screen = show();
  auto& home = *screen->homeController();
  // The section's title is asked for as a plain view, so the cast also checks that the Details tab
  // supplies its own title view.
  auto title = std::dynamic_pointer_cast<CandidateDetailHomePageTitleView>(
      screen->homeController()->sectionTitleView(0));
  ASSERT_TRUE(title);
  EXPECT_EQ(title->leadingTitleView()->text(),
            screen->viewModel->homeViewModel->leadingTitleTexts.get()[0]);
  // No answer has been sent yet; the data source must already hold the same state as the view
  // model, since sections are shown before the load ends.
  EXPECT_EQ(home.dataSource()->currentState(), screen->viewModel->homeViewModel->searchState.get());
  EXPECT_TRUE(home.dataSource()->sectionHeaderBuilder);
}

// The Details tab shows its candidate whole, in titled sections of cards,
// and has no row still loading to ask a page for. Taller than the screen,
// it moves under a finger, and flicked to its end it comes to rest there,
// every row it shows a card of its row's kind, having asked for nothing
// more than the candidate.
TEST_F(CandidateDetailScreenTest, TheDetailsTabMovesUnderAFingerAndShowsItsCardsAtItsEnd) {
  // Animations run on this scheduler, so the test moves time itself and does not wait for a real
  // flick to slow down. The scoped object refers to the clock and is declared after it, so it is
  // destroyed first.
  TestScheduler clock;
  UITesting::ScopedAnimationScheduler scoped(clock);
  auto model = test.root->createCandidateDetailViewModel(screenCandidateKey(), presenter);
  auto home = makeViewController<CandidateDetailHomePageViewController>(model->homeViewModel);
  auto window = showListPage(home);
  Candidate candidate;
  candidate.id = 2001;
  candidate.firstName = "Jordan";
  candidate.lastName = "Avery";
  candidate.summary = "Ward nurse.";
  api->candidate.send(candidate);
  UITableView& table = *home->pageTableView();
  ListOnTheClock list{clock, *window, table};
  list.turns();
  ASSERT_GT(table.numberOfSections(), 1);
  // Leaves at least 400 points to scroll; with less, the drag and the flick could reach the end at
  // once and prove nothing.
  ASSERT_GT(table.contentSize().height, window->bounds().height() + 400);
  expectListMovesUnderAFinger(table, *window);
  list.flickToTheEnd();
  const auto& state = home->dataSource()->currentState();
  const auto rows = table.indexPathsForVisibleRows();
  // An empty list of visible rows would let the loop below pass without a single check.
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    // Adds the row's index path to any failure inside the loop, which otherwise would not tell
    // which row was wrong.
    SCOPED_TRACE(row.description());
    const auto card = state.recordInSection(row.section, row.row);
    ASSERT_TRUE(card);
    const auto cell = table.cellForRow(row);
    ASSERT_TRUE(cell);
    // Cells are reused while the list scrolls. Comparing the cell's identifier with that of the
    // record at the same index path catches a row shown in a cell of another kind.
    EXPECT_EQ(cell->reuseIdentifier().value_or(""), card->shared()->configuration().cellIdentifier);
  }
  // One entry from the first load and no more: reaching the end of this list must not ask for a
  // further page.
  EXPECT_EQ(api->candidate.requests, std::vector<bool>{false});
  RunLoop::main().reset();
}

TEST_F(CandidateDetailScreenTest, ACandidateTappedInAnInterviewATaskOrTheSearchesOpensItsScreen) {
  // An interview's candidate.
  auto row = test.root->createInterviewItemViewModel(interviewstesting::interview(1, "", false));
  auto interview = test.root->createInterviewDetailViewModel(row, presenter);
  auto interviewScreen = makeViewController<InterviewDetailViewController>(interview);
  // Only builds the controller and pushes nothing, so the record and the presenter can be checked
  // apart from navigation. The push itself follows below.
  auto opened = std::dynamic_pointer_cast<CandidateDetailViewController>(
      interviewScreen->recordViewController(InterviewDetailViewModel::isShowingCandidateDetail{}));
  ASSERT_TRUE(opened);
  // The id comes from the interview's test data, not from the key used by the other tests, so the
  // screen must have been made from the interview's candidate.
  EXPECT_EQ(opened->viewModel->searchItem()->entityId, 501);
  EXPECT_EQ(opened->viewModel->presentingViewModel(), interview);
  // Its job opens the job's screen.
  auto job = std::dynamic_pointer_cast<JobDetailViewController>(
      interviewScreen->recordViewController(InterviewDetailViewModel::isShowingJobDetail{}));
  ASSERT_TRUE(job);
  EXPECT_EQ(job->viewModel->presentingViewModel(), interview);
  // Pushed from the interview, a task created, and closed by its back button.
  navigation->pushViewController(interviewScreen, false);
  settle();
  // Now through the view model: it states what to show, and the interview's screen reacts by
  // pushing the controller.
  interview->showCandidateDetail();
  settle();
  auto fromInterview = std::dynamic_pointer_cast<CandidateDetailViewController>(
      navigation->viewControllers().back());
  ASSERT_TRUE(fromInterview);
  fromInterview->viewModel->floatingActionButtonTapped({FloatingActionType::createTask{}});
  settle();
  // First screen, interview, candidate and editor.
  ASSERT_EQ(depth(), 4u);
  fromInterview->viewModel->childViewModelDidDismiss(DismissMode::manual);
  ASSERT_TRUE(runMainLoopUntil([&] { return depth() == 3; }));
  // A finger on the back button reaches it.
  settle();
  const auto& back = fromInterview->titleBar()->backButton();
  // The tap goes to the window and needs window coordinates, while the button's bounds are in its
  // own. Converting the centre makes the point right wherever the bar is placed.
  const auto backCentre =
      back->convertTo(CGPoint{back->bounds().midX(), back->bounds().midY()}, window.get());
  // The window finds the view under the point, so a view lying over the button would be returned
  // in its place and fail this. The message then prints the point and the view tree.
  EXPECT_EQ(UITesting::tap(*window, backCentre).get(), back.get())
      << backCentre.x << " " << backCentre.y << "\n"
      << UITesting::dumpViewTree(*window);
  ASSERT_TRUE(runMainLoopUntil([&] { return depth() == 2; }));
  // Takes the interview off too, so the next part starts again from the first screen alone and its
  // depths can be counted from there.
  navigation->popViewController(false);
  settle();

  // A task's candidate, as its primary record.
  auto taskRow = test.root->createTaskItemViewModel(TaskItem{
      .id = 4,
      .title = "Call Jordan",
      .primaryRecord =
          TaskPrimaryRecord{.candidate = TaskCandidate{.id = 2001, .firstName = "Jordan"}}});
  auto task = test.root->createTaskDetailViewModel(taskRow, presenter);
  navigation->pushViewController(makeViewController<TaskDetailViewController>(task), false);
  settle();
  // The task carries just the candidate's id and first name, which is enough to open the screen;
  // the rest is loaded by that screen.
  task->showPrimaryRecordDetail();
  settle();
  auto fromTask = std::dynamic_pointer_cast<CandidateDetailViewController>(
      navigation->viewControllers().back());
  ASSERT_TRUE(fromTask);
  EXPECT_EQ(fromTask->viewModel->searchItem()->entityId, 2001);
  // Its back button pops it again.
  fromTask->titleBar()->backButton()->sendActions(UIControl::Event::touchUpInside());
  // The task's own screen stays under the candidate's, so two remain.
  ASSERT_TRUE(runMainLoopUntil([&] { return depth() == 2; }));

  // A candidate's card in the Searches tab.
  auto searches = makeViewController<SearchesViewController>(test.root->createSearchesViewModel());
  navigation->pushViewController(searches, false);
  settle();
  // Builds a search record of the given kind, wrapped as the selection the list passes on when a
  // card is tapped.
  auto card = [&](const char* kind) {
    SearchRecord record;
    record.entityType = GraphQLEnum<VellomarAPI::SearchRecordType>(kind);
    record.entityId = 7;
    record.givenName = "Jordan";
    return DetailPageSelectedItem::select(
        test.root->createSearchesItemViewModel(record, true, nullptr));
  };
  // The record's kind alone chooses the screen. The controller is returned to the caller and not
  // pushed, so the depth does not change here.
  EXPECT_TRUE(std::dynamic_pointer_cast<CandidateDetailViewController>(
      searches->viewController(card("CANDIDATE"))));
  // An empty selection gives a null controller, so there is nothing to push.
  EXPECT_FALSE(searches->viewController(DetailPageSelectedItem{}));
}

// Equality of the row models goes by id and ignores the text.
TEST(DetailRowWrappers, AreTheSameRowWhenTheirIdsAreEqual) {
  const CandidateNote note{.id = 3, .note = "Called"};
  // Both have the id 3, so "Called" and "Left a message" count as the same row; an edited note
  // keeps its identity.
  EXPECT_EQ(*viewModel(note), (DetailNoteViewModel{3, "Left a message"}));
  // Without the dereference the pointers are compared, and two calls give two objects even though
  // their values are equal.
  EXPECT_NE(viewModel(note), viewModel(note));  // a new row each time
  // The other way round: the same name under the ids 1 and 2 is two rows.
  EXPECT_FALSE((DetailDocumentViewModel{1, "cv.pdf"}) == (DetailDocumentViewModel{2, "cv.pdf"}));
  EXPECT_EQ(viewModel(CandidatePlacement{.id = 5, .placement = "Nurse"})->placement, "Nurse");
  EXPECT_EQ(viewModel(CandidateApplication{.id = 6, .application = "Chef"})->id, 6);
}

}  // namespace
