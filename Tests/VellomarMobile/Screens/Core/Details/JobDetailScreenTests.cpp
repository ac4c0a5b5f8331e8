// The job screen in a phone-sized window: its tabs and rows from the first
// frame, the task editor and the add-document form it pushes, the company
// its company row opens, and the screens that open a job (a task's linked
// job, a job's card in the Searches tab).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Reactive/Subjects.h"
#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIDocumentPickerViewController.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/TestSupport.h"
#include "Tests/VellomarMobile/Screens/Core/Details/RecordScreenWindow.h"
#include "Tests/VellomarMobile/Screens/Core/Details/RecordsTestAPI.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Application/SearchState.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Models/Companies/Company.h"
#include "VellomarMobile/Models/Jobs/Job.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewController.h"
#include "VellomarMobile/Screens/Details/Documents/AddDocumentViewController.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailViewController.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesViewController.h"
#include "VellomarMobile/Screens/Home/TaskDetail/TaskDetailViewController.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewController.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewModel.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TasksItemViewModel.h"

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHeaderCardView.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailNotesPageViewController.h"
#include "VellomarMobile/Screens/Details/Record/SearchRecordDetailCommandBarView.h"
#include "VellomarMobile/Screens/Details/Record/SearchRecordDetailTitleBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCandidateMatches/DetailCandidateMatchesViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompliance/DetailComplianceViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailOtherContacts/DetailOtherContactsViewController.h"

namespace {

using testsupport::drainMainLoop;
using testsupport::runMainLoopUntil;

// Opens the job screen for job 5001 in a phone-sized window and follows where its rows and actions
// lead. The fixture fills the API's answers before a screen is made; a test that needs other data
// changes them and shows a new screen, since one already open keeps what it loaded. Tests act
// through view models and controllers rather than touches, let the window settle, and then look at
// the navigation stack or the presented controller. With the job screen on top the stack is two
// deep, and a pushed form or company makes it three.
class JobDetailScreenTest : public ::testing::Test {
 protected:
  // The job and its company answered at once.
  JobDetailScreenTest() {
    // The answers are optional and start out empty, so both are created before their fields are
    // set.
    api->job.answer.emplace();
    api->company.answer.emplace();
    api->job.answer->id = 5001;
    api->job.answer->title = "Senior Software Engineer";
    api->job.answer->numberOfJobs = 2;
    // The same id as the company answer below, so the company row leads to a company that can be
    // loaded.
    api->job.answer->projectedCompany = ProjectedCompany{.id = 4001, .name = "Atlas Digital"};
    api->job.answer->projectedContact = ProjectedContact{
        .id = 3001, .firstName = "Hannah", .lastName = "Clarke", .mobile = "+44 7700 900301"};
    api->company.answer->id = 4001;
    api->company.answer->name = "Atlas Digital";
    // Has to come before the first view model is made, so that the screens load from these
    // answers.
    test.root->setAPIController(api);
  }

  // Pushes a new job screen without animation and returns it once it has settled. The search item
  // gives id, names and job title, as a search result would; the rest comes from the API's answer.
  // Each call pushes another screen, so a second one in the same test lies over the first.
  std::shared_ptr<JobDetailViewController> show() {
    auto screen = makeViewController<JobDetailViewController>(
        test.root->createJobDetailViewModel(SearchJob::make(5001, std::nullopt,
                                                            {.firstName = "Hannah",
                                                             .lastName = "Clarke",
                                                             .jobTitle = "Senior Software Engineer",
                                                             .email = "hannah@atlas.example"}),
                                            presenter));
    navigation->pushViewController(screen, false);
    settle();
    return screen;
  }
  void settle() { phone.settle(); }
  std::size_t depth() const { return phone.depth(); }

  ScreensTestRoot test;
  // Refers back to the root without owning it: the root is given this controller in the
  // constructor, and two owning references would keep each other alive.
  std::shared_ptr<RecordsAPIController> api =
      std::make_shared<RecordsAPIController>(test.root->unowned());
  // Takes the place of the screen that opened the job.
  std::shared_ptr<PresentingViewModel> presenter = makeViewModel<PresentingViewModel>();
  RecordScreenWindow phone;
  // These three are short names for members of `phone`, which has to be declared before them.
  std::shared_ptr<UIWindow>& window = phone.window;
  std::shared_ptr<NavigationController>& navigation = phone.navigation;
  // Messages about broken constraints gather here during the whole test, so one check at the end
  // covers every screen shown.
  std::vector<std::string>& broken = phone.broken;
};

TEST_F(JobDetailScreenTest, TheScreenShowsThreeTabsItsRowsAndItsCompany) {
  auto screen = show();
  // The order counts: the controllers below are expected at the same positions as their tab
  // titles.
  EXPECT_EQ(RecordScreenWindow::tabs(*screen),
            (std::vector<std::string>{"Details", "Notes", "Documents"}));
  const auto pages = screen->controllers();
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0], screen->homeController());
  EXPECT_EQ(pages[1], screen->notesController());
  EXPECT_EQ(pages[2], screen->documentsController());
  EXPECT_EQ(screen->titleBar()->titleLabel()->text(), "Job");
  EXPECT_EQ(screen->headerCardView()->titleView()->text(), "Senior Software Engineer");
  // The loaded job: no fees, dates or folders.
  EXPECT_EQ(screen->homeController()->pageTableView()->numberOfSections(), 9);
  EXPECT_FALSE(screen->commandBar()->isHidden());
  phone.writePictureForAPerson("job-screen");

  // The company row pushes the company; its back button pops it.
  auto& home = *screen->viewModel->homeViewModel;
  // A copy of the state: `found` points into it and must stay valid even if the page publishes a
  // new state when the row opens.
  const auto state = home.searchState.get();
  const auto& found = std::get<DetailHomeSearchState::found>(state.value);
  // The first record of the third section is the company row. Calling the selector does what
  // choosing that row does; at() throws if the loaded job has no such row.
  home.itemSelector()(found.result.sections.at(2).records.at(0).shared());
  settle();
  auto company =
      std::dynamic_pointer_cast<CompanyDetailViewController>(navigation->viewControllers().back());
  ASSERT_TRUE(company);
  // The company is presented by the home tab's view model, not by the screen's, and its back
  // button has to find its way through that one.
  EXPECT_EQ(company->viewModel->presentingViewModel(), screen->viewModel->homeViewModel);
  EXPECT_EQ(company->headerCardView()->titleView()->text(), "Atlas Digital");
  company->viewModel->titleBarLeadingButtonTapped();
  // The back button need not pop at once, so the test waits until the job screen is on top again.
  ASSERT_TRUE(runMainLoopUntil([&] { return depth() == 2; }));
  EXPECT_EQ(navigation->topViewController(), screen.get());
  // front() is evaluated only if the check fails, and then the list has at least one message.
  EXPECT_TRUE(broken.empty()) << broken.front();
}

TEST_F(JobDetailScreenTest, TheJobsMatchesOtherContactsAndComplianceOpenTheirScreens) {
  using State = JobDetailHomePageViewModel::DisplayState;
  // Without skill tags, compliance or other contacts' list there is nothing to show.
  auto bare = show();
  // A choice with nothing to show gives null instead of an empty screen.
  EXPECT_FALSE(bare->homeController()->childViewController(State::isShowingCandidateMatches));
  EXPECT_FALSE(bare->homeController()->childViewController(State::isShowingComplianceDetail));

  // The fields are set after the first screen has loaded, so that screen stays bare; the second
  // show() picks them up.
  api->job.answer->matchingCandidateCount = 120;
  api->job.answer->skillTags = JobSkillTags{.tags = {"Kubernetes"}, .matchAll = true};
  api->job.answer->compliance = JobQualifier{};
  api->job.answer->projectedOtherContacts = std::vector<ProjectedContact>{
      {.id = 3004, .firstName = "Owen"}, {.id = 3005, .firstName = "Leah"}};
  auto screen = show();
  const auto& home = screen->homeController();
  auto matches = std::dynamic_pointer_cast<DetailCandidateMatchesViewController>(
      home->childViewController(State::isShowingCandidateMatches));
  // The cast gives null for a missing controller as well as for one of the wrong type, so this one
  // check covers both.
  ASSERT_TRUE(matches);
  // The home tab's view model presents the matches, as it does the company.
  EXPECT_EQ(matches->viewModel->presentingViewModel(), screen->viewModel->homeViewModel);
  EXPECT_TRUE(std::dynamic_pointer_cast<DetailOtherContactsViewController>(
      home->childViewController(State::isShowingOtherContacts)));
  EXPECT_TRUE(std::dynamic_pointer_cast<DetailComplianceViewController>(
      home->childViewController(State::isShowingComplianceDetail)));
}

TEST_F(JobDetailScreenTest, AfterACancelledPickerTheDocumentsChoiceOpensItAgain) {
  using State = JobDetailHomePageViewModel::DisplayState;
  // Gives both secondary screens something to show; without this data their controllers would be
  // null.
  api->job.answer->matchingCandidateCount = 120;
  api->job.answer->skillTags = JobSkillTags{.tags = {"Kubernetes"}, .matchAll = true};
  api->job.answer->projectedOtherContacts =
      std::vector<ProjectedContact>{{.id = 3004, .firstName = "Owen"}};
  auto screen = show();
  const auto& home = screen->homeController();
  // Both secondary screens offer the documents choice through view models of their own, so each
  // has to pass the same steps.
  for (const auto state : {State::isShowingCandidateMatches, State::isShowingOtherContacts}) {
    auto secondary = std::dynamic_pointer_cast<ViewController>(home->childViewController(state));
    ASSERT_TRUE(secondary);
    navigation->pushViewController(secondary, false);
    settle();
    // Makes the documents choice on whichever of the two screens is open: one of the casts
    // succeeds and the other does nothing. Returns the picker now presented, or null if there is
    // none.
    const auto chooseDocuments = [&] {
      if (auto matches = std::dynamic_pointer_cast<DetailCandidateMatchesViewController>(secondary))
        matches->viewModel->documentActionTapped();
      if (auto others = std::dynamic_pointer_cast<DetailOtherContactsViewController>(secondary))
        others->viewModel->documentActionTapped();
      settle();
      return dynamic_cast<UIDocumentPickerViewController*>(secondary->presentedViewController());
    };
    auto* picker = chooseDocuments();
    ASSERT_NE(picker, nullptr);
    picker->cancel();
    settle();
    // Asserted, because a picker still on screen would be found by the next check and pass for a
    // new one.
    ASSERT_EQ(secondary->presentedViewController(), nullptr);
    // The view model may still hold the state that opened the first picker, and choosing again has
    // to present another one all the same.
    EXPECT_NE(chooseDocuments(), nullptr) << "the picker opens again";
    // The second picker is still open; it is closed before its screen is popped, so the next pass
    // starts from the job screen.
    secondary->dismiss(false);
    navigation->popViewController(false);
    settle();
  }
}

TEST_F(JobDetailScreenTest, CreateTaskAndAPickedFilePushTheirFormsForThisJob) {
  auto screen = show();
  auto& model = *screen->viewModel;
  model.floatingActionButtonTapped({FloatingActionType::createTask{}});
  settle();
  // The screen at the bottom, the job and the task editor.
  ASSERT_EQ(depth(), 3u);
  auto editor =
      std::dynamic_pointer_cast<TaskEntryViewController>(navigation->viewControllers().back());
  ASSERT_TRUE(editor);
  // Asserted, because the next line reads through the record. A new task has to be tied to the job
  // it was created from.
  ASSERT_TRUE(editor->viewModel->primaryRecord.get());
  EXPECT_EQ(editor->viewModel->primaryRecord.get()->job->id, 5001);
  // Tells the job's view model that the editor was closed, which has to take it off the stack.
  // Only then is the screen free for the documents action.
  model.childViewModelDidDismiss(DismissMode::manual);
  ASSERT_TRUE(runMainLoopUntil([&] { return depth() == 2; }));

  // The documents action presents the picker; a picked file pushes the
  // add-document form for the job.
  model.documentActionTapped();
  settle();
  auto* picker = dynamic_cast<UIDocumentPickerViewController*>(screen->presentedViewController());
  ASSERT_NE(picker, nullptr);
  // The process id keeps test processes that run side by side from sharing the file.
  const auto file =
      std::filesystem::temp_directory_path() / ("job-spec-" + std::to_string(getpid()) + ".pdf");
  { std::ofstream(file) << "%PDF-1.4\n"; }
  // Calls the delegate method that the picker would call after a choice, with a file that really
  // exists.
  screen->documentPickerDidPickDocumentsAt(*picker, {URL::fileURLWithPath(file.string())});
  settle();
  auto form =
      std::dynamic_pointer_cast<AddDocumentViewController>(navigation->viewControllers().back());
  ASSERT_TRUE(form);
  // The form is told that it belongs to a job; the record type also decides which document
  // categories it offers.
  EXPECT_EQ(form->viewModel->entityType(), VellomarAPI::SearchRecordType::job);
  // Removed once the form has opened and settled, since the form reads the file.
  std::filesystem::remove(file);
  EXPECT_TRUE(broken.empty()) << broken.front();
}

TEST_F(JobDetailScreenTest, ATasksJobAndAJobsSearchCardOpenTheJobScreen) {
  // The task knows the job merely as its primary record, by id and title; the rest of the job is
  // loaded by the screen it opens.
  auto taskRow = test.root->createTaskItemViewModel(TaskItem{
      .id = 77,
      .title = "Call about the role",
      .primaryRecord =
          TaskPrimaryRecord{.job = TaskJob{.id = 5001, .title = "Senior Software Engineer"}}});
  auto task = test.root->createTaskDetailViewModel(taskRow, presenter);
  navigation->pushViewController(makeViewController<TaskDetailViewController>(task), false);
  settle();
  // Asks the task's view model for its linked record, which has to push a job screen and not one
  // of another record type.
  task->showPrimaryRecordDetail();
  settle();
  auto fromTask =
      std::dynamic_pointer_cast<JobDetailViewController>(navigation->viewControllers().back());
  ASSERT_TRUE(fromTask);
  EXPECT_EQ(fromTask->viewModel->searchItem()->entityId, 5001);
  // The task presents the job screen, so going back from it leads to the task.
  EXPECT_EQ(fromTask->viewModel->presentingViewModel(), task);

  auto searches = makeViewController<SearchesViewController>(test.root->createSearchesViewModel());
  navigation->pushViewController(searches, false);
  settle();
  SearchRecord record;
  // The type arrives as the server's text and is wrapped in the enum; it is what makes the
  // Searches tab choose a job screen for this card.
  record.entityType = GraphQLEnum<VellomarAPI::SearchRecordType>("JOB");
  record.entityId = 5001;
  record.jobTitle = "Senior Software Engineer";
  // Asks for the controller without pushing it: what matters is which screen the card leads to.
  auto opened = std::dynamic_pointer_cast<JobDetailViewController>(
      searches->viewController(DetailPageSelectedItem::select(
          test.root->createSearchesItemViewModel(record, true, nullptr))));
  ASSERT_TRUE(opened);
  // Read without letting the main loop run first, so the title has to come from the search card
  // and not from a loaded job.
  EXPECT_EQ(opened->viewModel->homeViewModel->title.get(), "Senior Software Engineer");
}

}  // namespace
