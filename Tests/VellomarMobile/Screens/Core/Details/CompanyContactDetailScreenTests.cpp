// The company and contact screens in a phone-sized window: their tabs and
// Details cards from the first frame, the record screens their cards open
// (a company's primary contact, a contact's company), and the screens that
// open them (a task's linked records, the Searches tab's cards).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Reactive/Subjects.h"
#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/TestSupport.h"
#include "Tests/VellomarMobile/Screens/Core/Details/RecordScreenWindow.h"
#include "Tests/VellomarMobile/Screens/Core/Details/RecordsTestAPI.h"
#include "Tests/VellomarMobile/Screens/Core/Home/ShownListRows.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Application/SearchState.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Models/Companies/Company.h"
#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewController.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewController.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHeaderCardView.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePageDataSource.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailNotesPageViewController.h"
#include "VellomarMobile/Screens/Details/Record/SearchRecordDetailCommandBarView.h"
#include "VellomarMobile/Screens/Details/Record/SearchRecordDetailTitleBarView.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesViewController.h"
#include "VellomarMobile/Screens/Home/TaskDetail/TaskDetailViewController.h"

namespace {

using testsupport::drainMainLoop;

class CompanyContactDetailScreenTest : public ::testing::Test {
 protected:
  // Every company and contact answered at once.
  CompanyContactDetailScreenTest() {
    api->company.answer.emplace();
    api->contact.answer.emplace();
    api->company.answer->id = 4001;
    api->company.answer->name = "Atlas Digital";
    api->company.answer->phone = "+44 20 7946 0400";
    api->company.answer->website = "https://atlas-digital.example";
    api->company.answer->primaryContact =
        ProjectedContact{.id = 3001, .firstName = "Hannah", .lastName = "Clarke"};
    api->contact.answer->id = 3001;
    api->contact.answer->firstName = "Hannah";
    api->contact.answer->lastName = "Clarke";
    api->contact.answer->mobile = "+44 7700 900301";
    api->contact.answer->role = "Chief People Officer";
    api->contact.answer->company = ProjectedCompany{.id = 4001, .name = "Atlas Digital"};
    test.root->setAPIController(api);
  }

  void settle() { phone.settle(); }
  // Taps the Details row and returns the screen then on top.
  UIViewController* tap(RecordDetailHomePageViewModel& home, std::size_t section,
                        std::size_t index) {
    const auto state = home.searchState.get();
    const auto& found = std::get<DetailHomeSearchState::found>(state.value);
    home.itemSelector()(found.result.sections.at(section).records.at(index).shared());
    settle();
    return navigation->topViewController();
  }
  void writePictureForAPerson(const std::string& name) { phone.writePictureForAPerson(name); }
  template <class Screen>
  static std::vector<std::string> tabs(const Screen& screen) {
    return RecordScreenWindow::tabs(screen);
  }

  ScreensTestRoot test;
  std::shared_ptr<RecordsAPIController> api =
      std::make_shared<RecordsAPIController>(test.root->unowned());
  RecordScreenWindow phone;
  std::shared_ptr<UIWindow>& window = phone.window;
  std::shared_ptr<NavigationController>& navigation = phone.navigation;
  std::vector<std::string>& broken = phone.broken;
};

// The frame of the view showing `text`, in the window's coordinates.
CGRect frameOfText(const std::shared_ptr<UIWindow>& window, std::string_view text) {
  const auto found = UITesting::findViewsWithText(window, text);
  if (found.empty()) return {};
  return found.front()->convertTo(found.front()->bounds(), nullptr);
}

TEST_F(CompanyContactDetailScreenTest, ACompanyOpensItsPrimaryContactWhichOpensItsCompany) {
  auto company = makeViewController<CompanyDetailViewController>(
      test.root->createCompanyDetailViewModel(SearchCompany::make(4001, std::nullopt)));
  navigation->pushViewController(company, false);
  settle();
  EXPECT_EQ(tabs(*company), (std::vector<std::string>{"Details", "Notes", "Documents"}));
  EXPECT_EQ(company->headerCardView()->titleView()->text(), "Atlas Digital");
  EXPECT_EQ(company->homeController()->pageTableView()->numberOfSections(), 6);
  EXPECT_TRUE(company->commandBar()->isHidden());  // no contact number
  writePictureForAPerson("company-screen");

  auto* contact =
      dynamic_cast<ContactDetailViewController*>(tap(*company->viewModel->homeViewModel, 2, 0));
  ASSERT_NE(contact, nullptr);
  EXPECT_EQ(contact->titleBar()->titleLabel()->text(), "Contact");
  EXPECT_EQ(contact->headerCardView()->titleView()->text(), "Hannah Clarke");
  EXPECT_FALSE(contact->commandBar()->isHidden());
  writePictureForAPerson("contact-screen");

  auto* back =
      dynamic_cast<CompanyDetailViewController*>(tap(*contact->viewModel->homeViewModel, 2, 0));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(navigation->viewControllers().size(), 4u);
  // The back button pops what the tab opened.
  back->viewModel->titleBarLeadingButtonTapped();
  settle();
  EXPECT_EQ(navigation->topViewController(), contact);
  EXPECT_TRUE(broken.empty()) << broken.front();
}

TEST_F(CompanyContactDetailScreenTest, ATasksLinkedRecordsAndSearchesCardsOpenTheirScreens) {
  // A task whose primary record is a contact and whose one linked record is a
  // company: each opens its screen, keyed as the task names it.
  auto row = test.root->createTaskItemViewModel(TaskItem{
      .id = 4,
      .title = "Call Hannah",
      .primaryRecord = TaskPrimaryRecord{.contact = TaskContact{.id = 3001,
                                                                .firstName = "Hannah",
                                                                .lastName = "Clarke",
                                                                .role = "Head of Engineering",
                                                                .companyName = "Atlas Digital"}},
      .companies = std::vector<TaskCompany>{{.id = 4001, .name = "Atlas Digital"}}});
  auto task = test.root->createTaskDetailViewModel(row, makeViewModel<PresentingViewModel>());
  auto taskScreen = makeViewController<TaskDetailViewController>(task);
  navigation->pushViewController(taskScreen, false);
  settle();
  task->showPrimaryRecordDetail();
  settle();
  auto* contact = dynamic_cast<ContactDetailViewController*>(navigation->topViewController());
  ASSERT_NE(contact, nullptr);
  EXPECT_EQ(contact->viewModel->searchItem()->entityId, 3001);
  EXPECT_EQ(contact->viewModel->presentingViewModel(), task);
  contact->viewModel->titleBarLeadingButtonTapped();
  settle();
  ASSERT_EQ(navigation->topViewController(), taskScreen.get());
  task->showAssociatedRecordDetail();
  settle();
  auto* company = dynamic_cast<CompanyDetailViewController*>(navigation->topViewController());
  ASSERT_NE(company, nullptr);
  EXPECT_EQ(company->viewModel->searchItem()->entityId, 4001);
  EXPECT_EQ(company->headerCardView()->titleView()->text(), "Atlas Digital");

  // A contact's and a company's card in the Searches tab.
  auto searches = makeViewController<SearchesViewController>(test.root->createSearchesViewModel());
  navigation->pushViewController(searches, false);
  settle();
  auto card = [&](const char* kind, std::int64_t id) {
    SearchRecord record;
    record.entityType = GraphQLEnum<VellomarAPI::SearchRecordType>(kind);
    record.entityId = id;
    record.givenName = "Hannah";
    record.companyName = "Atlas Digital";
    return DetailPageSelectedItem::select(
        test.root->createSearchesItemViewModel(record, true, nullptr));
  };
  auto fromContactCard = std::dynamic_pointer_cast<ContactDetailViewController>(
      searches->viewController(card("CONTACT", 3001)));
  ASSERT_TRUE(fromContactCard);
  EXPECT_EQ(fromContactCard->viewModel->searchItem()->entityId, 3001);
  auto fromCompanyCard = std::dynamic_pointer_cast<CompanyDetailViewController>(
      searches->viewController(card("COMPANY", 4001)));
  ASSERT_TRUE(fromCompanyCard);
  EXPECT_EQ(fromCompanyCard->viewModel->searchItem()->entityId, 4001);
  EXPECT_TRUE(broken.empty()) << broken.front();
}

TEST_F(CompanyContactDetailScreenTest, ALoadedRecordsHeaderCardShowsInTheTurnItsRowsDo) {
  api->contact.answer->lastName = "Clarke-Jones";
  api->contact.holds = true;  // the contact arrives when the test sends it
  auto contact =
      makeViewController<ContactDetailViewController>(test.root->createContactDetailViewModel(
          SearchContact::make(3001, std::nullopt, {.firstName = "Hannah", .lastName = "Clarke"}),
          makeViewModel<PresentingViewModel>()));
  navigation->pushViewController(contact, false);
  settle();
  ASSERT_EQ(contact->headerCardView()->titleView()->text(), "Hannah Clarke");
  api->contact.send(*api->contact.answer);
  // Turn by turn until the table shows the loaded contact's rows: the
  // header card shows her loaded name in that same turn.
  const auto& home = *contact->viewModel->homeViewModel;
  const auto& table = *contact->homeController()->dataSource();
  while (!home.contact() || table.currentState() != home.searchState.get()) {
    ASSERT_TRUE(RunLoop::main().runOneTurn());
  }
  EXPECT_EQ(contact->headerCardView()->titleView()->text(), "Hannah Clarke-Jones");
}

TEST_F(CompanyContactDetailScreenTest,
       AContactArrivingAfterTheFirstFrameSizesItsRowsAndOpensItsCandidate) {
  // Over the network the cards first show their placeholders, whose cells
  // then take the contact's values.
  api->contact.answer->candidate = ProjectedCandidate{.id = 2003, .firstName = "Hannah"};
  api->contact.holds = true;  // the contact arrives when the test sends it
  auto contact =
      makeViewController<ContactDetailViewController>(test.root->createContactDetailViewModel(
          SearchContact::make(3001, std::nullopt, {.firstName = "Hannah", .lastName = "Clarke"}),
          makeViewModel<PresentingViewModel>()));
  navigation->pushViewController(contact, false);
  settle();
  // The cards still loading are rows on screen: the list moves under a
  // finger while the contact is on its way.
  ASSERT_TRUE(contact->viewModel->homeViewModel->isBusy.get());
  expectListMovesUnderAFinger(*contact->homeController()->tableView(), *window);
  api->contact.send(*api->contact.answer);
  settle();
  writePictureForAPerson("contact-screen-loaded");

  // A row's labels take one line's height and a short value keeps to one
  // line, beside the title or below the row above.
  const CGFloat line = Fonts::textSubtitle().lineHeight();
  for (const char* value : {"Chief People Officer", "No manager"}) {
    const CGRect frame = frameOfText(window, value);
    EXPECT_NEAR(frame.height(), line, 1) << value;
  }
  EXPECT_GE(frameOfText(window, "Position").minY(), frameOfText(window, "Company").maxY());

  // The linked candidate's row opens the candidate.
  const auto view = UITesting::findViewsWithText(window, "View");
  ASSERT_FALSE(view.empty());
  UITesting::tap(*view.front());
  settle();
  EXPECT_TRUE(dynamic_cast<CandidateDetailViewController*>(navigation->topViewController()));
  EXPECT_TRUE(broken.empty()) << broken.front();
}

}  // namespace
