// The assignee picker: the users loaded and ordered, the local search, the
// fallback after a failed load, and the sheet's chips and confirm button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/VellomarMobile/Screens/Core/Home/PickersInterviewsTestRoot.h"
#include "VellomarMobile/Screens/Home/Pickers/TaskPickerViewControllers.h"

namespace {

UserItem assigneesUser(std::int64_t id, const std::string& first, const std::string& last) {
  return {.id = id, .firstName = first, .lastName = last, .city = "Leeds"};
}

// Marks a selected row with a trailing star, so one comparison of strings checks the names, their
// order and the selection together.
std::vector<std::string> assigneesNames(const std::vector<SelectableItem>& rows) {
  std::vector<std::string> names;
  for (const auto& row : rows) names.push_back(row.name + (row.isSelected ? " *" : ""));
  return names;
}

// Keeps the order of the list, which lets the tests check where a newly chosen assignee is placed.
std::vector<std::int64_t> assigneesIds(const std::vector<TaskAssignee>& assignees) {
  std::vector<std::int64_t> ids;
  for (const auto& assignee : assignees) ids.push_back(assignee.id);
  return ids;
}

// Stores each call as its own entry, so the size of reports is the number of calls and an empty
// choice would still be counted.
class AssigneesDelegate : public AddAssigneesViewControllerDelegate {
 public:
  void updateSelectedAssignees(const std::vector<TaskAssignee>& assignees) override {
    reports.push_back(assignees);
  }
  std::vector<std::vector<TaskAssignee>> reports;
};

class AddAssigneesTest : public testing::Test, protected PickersInterviewsTestRoot {
 protected:
  // The signed-in user is in place before a test creates a view model. Her id, 3, is also in
  // fiveUsers(), so the tests show that she is listed once and moved to the top.
  AddAssigneesTest() {
    CurrentUser me;
    me.user.id = 3;
    me.user.firstName = "Zoe";
    me.user.lastName = "Young";
    api->currentUser = me;
  }
  // Five users in the service's order, the signed-in Zoe Young among them.
  static UserList fiveUsers() {
    // The order is neither by name nor with the signed-in user first, so a picker that left it
    // alone would fail. The two Anns need their last names to be told apart: Able (5) has to come
    // before Bell (2), against both the order here and the ids.
    return {.items = {assigneesUser(1, "carl", "Moss"), assigneesUser(2, "Ann", "Bell"),
                      assigneesUser(3, "Zoe", "Young"), assigneesUser(4, "Beth", "Cole"),
                      assigneesUser(5, "Ann", "Able")},
            .limit = 1000,
            .total = 5};
  }
  // getAssigneeUsers() has to run first, as it puts the request into userAnswers that back() then
  // answers. The rows are ready to check only after the drain.
  std::shared_ptr<AddAssigneesViewModel> loaded(const std::vector<TaskAssignee>& assignees) {
    auto model = root->createAddAssigneesViewModel(assignees);
    model->getAssigneeUsers();
    sendAnswer(api->userAnswers.back(), fiveUsers());
    drain();
    return model;
  }
  // The search acts after a pause in typing, so the test's debounce clock is moved on by half a
  // second before the main queue is drained.
  void type(AddAssigneesViewModel& model, const std::string& text) {
    model.search(text);
    debounce.advance(SchedulerStride::seconds(0.5));
    drain();
  }
};

TEST_F(AddAssigneesTest, TheSignedInUserComesFirstThenTheOthersByName) {
  auto model = loaded({{.id = 4, .firstName = "Beth", .lastName = "Cole"},
                       {.id = 1, .firstName = "carl", .lastName = "Moss"}});
  ASSERT_EQ(api->userLoads.size(), 1u);
  // The assignees went in as Beth, then carl, and both keep their mark wherever the sorting puts
  // them.
  EXPECT_EQ(assigneesNames(model->searchSelectableItems.get()),
            (std::vector<std::string>{"Zoe Young", "Ann Able", "Ann Bell", "Beth Cole *",
                                      "carl Moss *"}));
  EXPECT_EQ(model->assigneesCountText.get(), "5 users");
  EXPECT_EQ(model->listAvatarSelectedViewModel.get().size(), 2u);

  // The search ignores case, needs three characters, and counts no users.
  type(*model, "ANN");
  EXPECT_EQ(assigneesNames(model->searchSelectableItems.get()),
            (std::vector<std::string>{"Ann Able", "Ann Bell"}));
  EXPECT_EQ(model->assigneesCountText.get(), Translatable::localized("records-search-results"));
  // The answer is the row among those shown: id 2 is row 1 of the two found, though it is row 2 of
  // the full list.
  EXPECT_EQ(model->updateSelectIndexSearchAssignees(2), 1u);
  drain();
  // A new choice goes to the end, after the assignees that were there from the start.
  EXPECT_EQ(assigneesIds(model->currentAssignees.get()), (std::vector<std::int64_t>{4, 1, 2}));
  EXPECT_EQ(model->listAvatarSelectedViewModel.get().back()->selectorId, 2);
  // Two characters are too few to search with, so the full list and its count come back instead of
  // the last matches.
  type(*model, "An");
  EXPECT_EQ(model->searchSelectableItems.get().size(), 5u);
  EXPECT_EQ(model->assigneesCountText.get(), "5 users");
  // A term that is long enough but matches nobody empties the list; it does not fall back to all
  // five users.
  type(*model, "xyz");
  EXPECT_TRUE(model->searchSelectableItems.get().empty());
}

TEST_F(AddAssigneesTest, AFailedLoadShowsOneToastAndTheAssigneesWithTheSignedInUser) {
  auto model =
      root->createAddAssigneesViewModel({{.id = 9, .firstName = "Will", .lastName = "Ash"},
                                         {.id = 8, .firstName = "Adam", .lastName = "Ray"}});
  model->getAssigneeUsers();
  EXPECT_TRUE(model->isBusy.get());
  api->userAnswers.back().sendFailure(NetworkError::serverError(500, "down"));
  drain();
  EXPECT_EQ(toasts.size(), 1u);
  EXPECT_FALSE(model->isBusy.get());
  // The fallback list is sorted like the loaded one: the signed-in user first, then Adam before
  // Will, although Will was passed in first.
  EXPECT_EQ(assigneesNames(model->searchSelectableItems.get()),
            (std::vector<std::string>{"Zoe Young", "Adam Ray *", "Will Ash *"}));
  // allUsers gets the signed-in user alone. The two assignees in the rows come from the choice the
  // picker was opened with.
  ASSERT_EQ(model->allUsers.get().size(), 1u);
  EXPECT_EQ(model->allUsers.get()[0].id, 3);

  // Given up and chosen again in the fallback list, the assignee comes back.
  model->updateSelectIndexSearchAssignees(8);
  // The first call leaves {9} and this one has to find id 8 again, though it is not in allUsers.
  // It is added at the end, which here gives the starting order back.
  model->updateSelectIndexSearchAssignees(8);
  drain();
  EXPECT_EQ(assigneesIds(model->currentAssignees.get()), (std::vector<std::int64_t>{9, 8}));
}

// The sheet in a window.
class AddAssigneesSheetTest : public AddAssigneesTest, protected SheetTestWindow {
 protected:
  // The fixture holds the delegate for the whole test, so the reports can still be read after the
  // sheet has gone.
  std::shared_ptr<AssigneesDelegate> delegate = std::make_shared<AssigneesDelegate>();
};

TEST_F(AddAssigneesSheetTest, RemovingTheLastChipDisablesConfirmWhichReportsOnce) {
  auto sheet = makeViewController<AddAssigneesViewController>(
      root->createAddAssigneesViewModel({{.id = 4, .firstName = "Beth", .lastName = "Cole"}}));
  sheet->delegate = delegate;
  presenter->present(sheet, false);
  settle();
  // The test never calls getAssigneeUsers() here: presenting the sheet starts the load.
  ASSERT_EQ(api->userLoads.size(), 1u);
  EXPECT_FALSE(sheet->progressStackView()->isHidden());
  sendAnswer(api->userAnswers.back(), fiveUsers());
  settle();
  EXPECT_TRUE(sheet->progressStackView()->isHidden());
  EXPECT_EQ(sheet->rowsTableView()->numberOfRows(0), 5);
  // The label shows the model's "5 users" in capitals.
  EXPECT_EQ(sheet->sectionLabel()->text(), "5 USERS");
  ASSERT_EQ(sheet->chipViews().size(), 1u);
  EXPECT_TRUE(sheet->trailingButton()->isEnabled());

  sheet->chipViews()[0]->removeButton()->sendActions(UIControl::Event::touchUpInside());
  settle();
  EXPECT_TRUE(sheet->chipViews().empty());
  EXPECT_TRUE(sheet->selectedView()->isHidden());
  // With Beth removed nobody is chosen, and an empty choice cannot be confirmed.
  EXPECT_FALSE(sheet->trailingButton()->isEnabled());

  // Choosing Ann Able (third row) enables confirm again; confirm reports once.
  auto cell =
      std::dynamic_pointer_cast<SelectorItemCell>(sheet->rowsTableView()->cellForRow({0, 1}));
  // Row 0 is the signed-in Zoe Young and row 1 is Ann Able, whose id 5 is expected in the report
  // below.
  ASSERT_TRUE(cell);
  cell->checkButtonView()->sendActions(UIControl::Event::touchUpInside());
  settle();
  EXPECT_TRUE(sheet->trailingButton()->isEnabled());
  sheet->trailingButton()->sendActions(UIControl::Event::touchUpInside());
  // Checked before settle(): the report is made during the tap itself, not when the sheet has
  // gone.
  ASSERT_EQ(delegate->reports.size(), 1u);
  EXPECT_EQ(assigneesIds(delegate->reports[0]), (std::vector<std::int64_t>{5}));
  settle();
  EXPECT_EQ(presenter->presentedViewController(), nullptr);
  // Counted again after the dismissal, which must not send a second report.
  EXPECT_EQ(delegate->reports.size(), 1u);
}

}  // namespace
