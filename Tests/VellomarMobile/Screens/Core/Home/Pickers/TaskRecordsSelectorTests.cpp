// The record picker: debounced look-ups, the choice in both modes, its
// chips, and the sheet reporting the choice as the user confirms.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/VellomarMobile/Screens/Core/Home/PickersInterviewsTestRoot.h"
#include "VellomarMobile/Screens/Home/Pickers/TaskPickerViewControllers.h"

namespace {

TaskCandidate recordsCandidate(std::int64_t id, const std::string& first, const std::string& last) {
  return {.id = id, .firstName = first, .lastName = last, .avatarUrl = "", .role = "Nurse"};
}

CandidateItem recordsFoundCandidate(std::int64_t id, const std::string& first,
                                    const std::string& last) {
  return {.id = id, .firstName = first, .lastName = last};
}

// Keeps the order of the records, since the tests check that a record chosen again moves to the
// end.
std::vector<std::int64_t> recordsIds(const std::vector<AnyTaskRecord>& records) {
  std::vector<std::int64_t> ids;
  for (const auto& record : records) ids.push_back(record.id());
  return ids;
}

// Gives one flag per row in row order, so a test can compare the whole selection at once.
std::vector<bool> recordsSelection(const std::vector<SelectableItem>& rows) {
  std::vector<bool> selected;
  for (const auto& row : rows) selected.push_back(row.isSelected);
  return selected;
}

// Logs the two callbacks apart, so a test can tell which one was called and how often. itemReports
// and types grow together: the same index in both belongs to one call.
class RecordsDelegate : public TaskRecordsSelectorViewControllerDelegate {
 public:
  // An empty optional is stored too, so a report of no primary record would still count as a call.
  void updateSelectedTaskPrimaryRecord(const std::optional<TaskPrimaryRecord>& record) override {
    primaryReports.push_back(record);
  }
  void updateSelectedTaskRecordItems(const std::vector<AnyTaskRecord>& records,
                                     TaskRecordType type) override {
    itemReports.push_back(records);
    types.push_back(type);
  }
  std::vector<std::optional<TaskPrimaryRecord>> primaryReports;
  std::vector<std::vector<AnyTaskRecord>> itemReports;
  std::vector<TaskRecordType> types;
};

class TaskRecordsSelectorTest : public testing::Test, protected PickersInterviewsTestRoot {
 protected:
  // Opens the picker on candidates with ids 1 to 4, Ann to Dan, all chosen and with no primary
  // record. The ids start at 1, hence names[id - 1].
  std::shared_ptr<TaskRecordsSelectorViewModel> associated() {
    std::vector<AnyTaskRecord> chosen;
    const char* names[] = {"Ann", "Ben", "Cat", "Dan"};
    for (std::int64_t id = 1; id <= 4; ++id) {
      chosen.push_back(AnyTaskRecord{recordsCandidate(id, names[id - 1], "Lee")});
    }
    return root->createTaskRecordsSelectorViewModel(
        std::nullopt, chosen, SelectRecordType::associated, TaskRecordType::candidate);
  }
  // Types the text, lets the debounce time pass, and the main queue run.
  void type(TaskRecordsSelectorViewModel& model, const std::string& text, double wait) {
    // A wait under half a second leaves the term pending, and a later call can replace it before
    // it is sent.
    model.search(text);
    debounce.advance(SchedulerStride::seconds(wait));
    drain();
  }
  void answerLookup(std::vector<CandidateItem> items) {
    // A failed ASSERT leaves only this helper, not the test that called it. It is here so that
    // back() is not called on an empty list.
    ASSERT_FALSE(api->candidateAnswers.empty());
    // The count is taken before the items are moved into the answer, because the vector cannot be
    // relied on to hold them afterwards.
    const auto total = static_cast<std::int64_t>(items.size());
    sendAnswer(api->candidateAnswers.back(),
               CandidatesByName{.items = std::move(items), .limit = 10, .total = total});
    drain();
  }
};

TEST_F(TaskRecordsSelectorTest, AssociatedModeStartsWithTheChosenRecordsAllSelected) {
  auto model = associated();
  EXPECT_EQ(model->taskRecordItems.get().size(), 4u);
  EXPECT_EQ(model->allTaskRecordItems.get().size(), 4u);
  EXPECT_EQ(recordsSelection(model->selectableItems.get()), std::vector<bool>(4, true));
  // The records and rows are there as soon as the model is made, but the chips are not: they
  // arrive with the drain below.
  EXPECT_TRUE(model->listAvatarSelectedViewModel.get().empty());
  drain();
  ASSERT_EQ(model->listAvatarSelectedViewModel.get().size(), 4u);
  EXPECT_EQ(model->listAvatarSelectedViewModel.get()[0]->avatarViewModel.get()->initials.get(),
            "AL");
  // The heading over the rows stays empty until updateSearchRecords() is called.
  EXPECT_EQ(model->recordsSearchText.get(), "");
  model->updateSearchRecords();
  EXPECT_EQ(model->recordsSearchText.get(),
            Translatable::localized("taskattached-record-recent-records"));
  EXPECT_EQ(model->mainTitle, Translatable::localized("taskattached-record-main-title-candidate"));

  // Toggling answers the rows; the first selected row moves on.
  EXPECT_EQ(model->getLastIndexSelectedRecord(), 0u);
  // The answer is the row of the toggled record: id 1 sits in row 0. That row is now unselected,
  // so the first selected one is row 1.
  EXPECT_EQ(model->updateSelectIndexSearchRecords(1), 0u);
  EXPECT_EQ(model->getLastIndexSelectedRecord(), 1u);
  // An id that no row has gives no index and leaves the choice alone, as the ids checked next
  // confirm.
  EXPECT_EQ(model->updateSelectIndexSearchRecords(99), std::nullopt);
  model->updateStateSelectableItem(2);
  // Id 1 was given up through the earlier call and id 2 through this one, so both ways of toggling
  // change the same list.
  EXPECT_EQ(recordsIds(model->taskRecordItems.get()), (std::vector<std::int64_t>{3, 4}));
  model->updateStateSelectableItem(2);
  // Chosen again, id 2 goes to the end and not back to its old place.
  EXPECT_EQ(recordsIds(model->taskRecordItems.get()), (std::vector<std::int64_t>{3, 4, 2}));
}

TEST_F(TaskRecordsSelectorTest, TypingSendsOneLookUpOfThePausedTermAndAResultJoinsTheChips) {
  auto model = associated();
  drain();
  // Each new text starts the half second over. By the end of the third call 0.8 seconds have
  // passed in all, but only 0.4 since "Smi", so nothing has been sent; the further 0.1 completes
  // the pause.
  type(*model, "S", 0.2);
  type(*model, "Sm", 0.2);
  type(*model, "Smi", 0.4);
  EXPECT_TRUE(api->candidateLookups.empty());
  // The pending text becomes the current search only once the pause is over.
  EXPECT_EQ(model->currentSearch.get(), "");
  debounce.advance(SchedulerStride::seconds(0.1));
  drain();
  ASSERT_EQ(api->candidateLookups.size(), 1u);
  EXPECT_EQ(api->candidateLookups[0].name, "Smi");
  EXPECT_EQ(api->candidateLookups[0].offset, 0);
  EXPECT_EQ(api->candidateLookups[0].limit, 10);
  EXPECT_FALSE(api->candidateLookups[0].isRefresh);
  // The model is busy from sending the look-up until its answer or failure has been handled.
  EXPECT_TRUE(model->isBusy.get());

  answerLookup(
      {recordsFoundCandidate(2, "Ben", "Smith"), recordsFoundCandidate(7, "Eve", "Smith")});
  EXPECT_FALSE(model->isBusy.get());
  EXPECT_EQ(model->recordsSearchText.get(), Translatable::localized("records-search-results"));
  // Rows are matched to the choice by id: candidate 2 was chosen as Ben Lee and comes back as Ben
  // Smith, yet the row is selected.
  EXPECT_EQ(recordsSelection(model->selectableItems.get()), (std::vector<bool>{true, false}));
  EXPECT_EQ(model->updateSelectIndexSearchRecords(7), 1u);
  drain();
  // Records 1, 3 and 4 are not among the results but stay chosen. A look-up replaces the rows, not
  // the choice, and the new record joins at the end.
  EXPECT_EQ(recordsIds(model->taskRecordItems.get()), (std::vector<std::int64_t>{1, 2, 3, 4, 7}));
  EXPECT_EQ(model->listAvatarSelectedViewModel.get().size(), 5u);
  EXPECT_EQ(model->listAvatarSelectedViewModel.get().back()->selectorId, 7);

  // Two letters count as no term: nothing is sent, the rows stay.
  type(*model, "Sm", 0.5);
  // The count is still the one from "Smi", although the full pause has passed.
  EXPECT_EQ(api->candidateLookups.size(), 1u);
  EXPECT_EQ(model->selectableItems.get().size(), 2u);
  // Spaces count, and a failure leaves the rows and shows one toast.
  type(*model, "  x", 0.5);
  ASSERT_EQ(api->candidateLookups.size(), 2u);
  // The term is sent as typed: the two spaces bring it to three characters and are not trimmed
  // away.
  EXPECT_EQ(api->candidateLookups[1].name, "  x");
  api->candidateAnswers.back().sendFailure(NetworkError::serverError(500, "down"));
  drain();
  EXPECT_EQ(toasts.size(), 1u);
  // The two rows from the last good answer are still there, so a failed look-up does not cost the
  // user the earlier results.
  EXPECT_EQ(model->selectableItems.get().size(), 2u);
  EXPECT_FALSE(model->isBusy.get());
}

TEST_F(TaskRecordsSelectorTest, PrimaryModeKeepsOneChoiceAndMakesItThePrimaryRecord) {
  // The current primary record is a company while the picker looks for candidates. It therefore
  // shows whether a choice of another kind replaces the old record.
  TaskPrimaryRecord current{.company = TaskCompany{.id = 40, .name = "Acme"}};
  auto model = root->createTaskRecordsSelectorViewModel(current, {}, SelectRecordType::primary,
                                                        TaskRecordType::candidate);
  // The company is held as the primary record only; it is not listed among the picker's chosen
  // records.
  EXPECT_TRUE(model->taskRecordItems.get().empty());
  EXPECT_EQ(model->primaryRecord.get(), current);
  type(*model, "Smith", 0.5);
  answerLookup(
      {recordsFoundCandidate(5, "Ann", "Smith"), recordsFoundCandidate(6, "Bob", "Smith")});
  model->updateStateSelectableItem(5);
  EXPECT_EQ(recordsSelection(model->selectableItems.get()), (std::vector<bool>{true, false}));
  ASSERT_TRUE(model->primaryRecord.get() && model->primaryRecord.get()->candidate);
  EXPECT_EQ(model->primaryRecord.get()->candidate->id, 5);

  // Choosing a second row gives up the first without a separate tap: the selection moves from 5 to
  // 6 and the list still holds one record.
  model->updateStateSelectableItem(6);
  EXPECT_EQ(recordsSelection(model->selectableItems.get()), (std::vector<bool>{false, true}));
  EXPECT_EQ(recordsIds(model->taskRecordItems.get()), (std::vector<std::int64_t>{6}));
  ASSERT_TRUE(model->primaryRecord.get() && model->primaryRecord.get()->candidate);
  EXPECT_EQ(model->primaryRecord.get()->candidate->id, 6);
  // The candidate takes the place of the whole primary record, so the company it started with is
  // gone.
  EXPECT_FALSE(model->primaryRecord.get()->company);

  // Toggling the chosen row again clears the choice. The primary record becomes empty; the company
  // from the start does not return.
  model->updateStateSelectableItem(6);
  EXPECT_EQ(recordsSelection(model->selectableItems.get()), (std::vector<bool>{false, false}));
  EXPECT_TRUE(model->taskRecordItems.get().empty());
  EXPECT_EQ(model->primaryRecord.get(), std::nullopt);
}

TEST_F(TaskRecordsSelectorTest, AssociatedModeDisablesThePrimaryRecordsRow) {
  // Candidate 2 is the primary record and also in the associated list, the case in which its row
  // must not be changed here.
  TaskPrimaryRecord current{.candidate = recordsCandidate(2, "Ben", "Lee")};
  auto model = root->createTaskRecordsSelectorViewModel(
      current, {AnyTaskRecord{recordsCandidate(2, "Ben", "Lee")}}, SelectRecordType::associated,
      TaskRecordType::candidate);
  // The row is disabled from the start, before any search.
  EXPECT_FALSE(model->selectableItems.get().at(0).isEnabled);
  type(*model, "Lee", 0.5);
  answerLookup({recordsFoundCandidate(2, "Ben", "Lee"), recordsFoundCandidate(3, "Cy", "Lee")});
  // The answer brings new rows, and the primary record has to be recognised among them again.
  // Candidate 3 beside it stays enabled, so the rule touches that one row.
  EXPECT_FALSE(model->selectableItems.get().at(0).isEnabled);
  EXPECT_TRUE(model->selectableItems.get().at(1).isEnabled);
}

// The sheet in a window: confirming reports while the sheet still slides
// away; cancelling reports nothing.
class TaskRecordsSheetTest : public TaskRecordsSelectorTest, protected SheetTestWindow {
 protected:
  std::shared_ptr<TaskRecordsSelectorViewController> present(
      std::shared_ptr<TaskRecordsSelectorViewModel> model) {
    // The delegate and the presentation style are set before the sheet is presented. The settle()
    // at the end lets the sheet finish appearing, so a test can tap its controls at once.
    auto sheet = makeViewController<TaskRecordsSelectorViewController>(std::move(model));
    sheet->delegate = delegate;
    sheet->setModalPresentationStyle(UIModalPresentationStyle::overCurrentContext);
    presenter->present(sheet, false);
    settle();
    return sheet;
  }

  // Held by the fixture so that the reports outlive the sheet. Both lists start empty for each
  // test, since every test gets its own fixture.
  std::shared_ptr<RecordsDelegate> delegate = std::make_shared<RecordsDelegate>();
};

TEST_F(TaskRecordsSheetTest, ConfirmReportsTheRecordsWhileTheSheetAnimatesOut) {
  auto sheet = present(associated());
  EXPECT_EQ(sheet->chipViews().size(), 4u);
  EXPECT_EQ(sheet->rowsTableView()->numberOfRows(0), 4);
  EXPECT_TRUE(sheet->emptySearchView()->isHidden());

  // A tap on the first row's control gives up that record and its chip.
  auto cell =
      std::dynamic_pointer_cast<SelectorItemCell>(sheet->rowsTableView()->cellForRow({0, 0}));
  // Row 0 shows candidate 1, so the confirmed list below is {2, 3, 4}.
  ASSERT_TRUE(cell);
  cell->checkButtonView()->sendActions(UIControl::Event::touchUpInside());
  settle();
  EXPECT_EQ(sheet->chipViews().size(), 3u);

  sheet->trailingButton()->sendActions(UIControl::Event::touchUpInside());
  // There is no settle() between the tap and this check: the report has to arrive during the tap.
  ASSERT_EQ(delegate->itemReports.size(), 1u);
  EXPECT_EQ(recordsIds(delegate->itemReports[0]), (std::vector<std::int64_t>{2, 3, 4}));
  EXPECT_EQ(delegate->types[0], TaskRecordType::candidate);
  // The sheet is still presented at this point, which shows that the report did not wait for the
  // dismissal.
  EXPECT_EQ(presenter->presentedViewController(), sheet.get());
  settle();
  EXPECT_EQ(presenter->presentedViewController(), nullptr);
  // The end of the animation must not report the choice a second time.
  EXPECT_EQ(delegate->itemReports.size(), 1u);
}

TEST_F(TaskRecordsSheetTest, CancelReportsNothingAndAnEmptyPickerShowsTheEmptyState) {
  auto sheet = present(root->createTaskRecordsSelectorViewModel(
      std::nullopt, {}, SelectRecordType::associated, TaskRecordType::candidate));
  // With no chosen records and no search there are no rows, so the table gives way to the empty
  // view and the strip of chosen records is hidden.
  EXPECT_TRUE(sheet->rowsTableView()->isHidden());
  EXPECT_FALSE(sheet->emptySearchView()->isHidden());
  EXPECT_TRUE(sheet->selectedView()->isHidden());
  sheet->leadingButton()->sendActions(UIControl::Event::touchUpInside());
  settle();
  EXPECT_EQ(presenter->presentedViewController(), nullptr);
  // Checked after the sheet has gone, so a report made late in the dismissal would be caught as
  // well. Both logs are checked, as either callback would be wrong here.
  EXPECT_TRUE(delegate->itemReports.empty());
  EXPECT_TRUE(delegate->primaryReports.empty());
}

// Keeps the mode and the kind of one call together as a pair, so the two cannot be matched up
// wrongly.
class RecordTypeDelegate : public TaskRecordTypeSelectorViewControllerDelegate {
 public:
  void selectedRecordType(SelectRecordType mode, TaskRecordType type) override {
    reports.emplace_back(mode, type);
  }
  std::vector<std::pair<SelectRecordType, TaskRecordType>> reports;
};

TEST_F(TaskRecordsSheetTest, TheRecordTypePickerReportsTheTappedKindOnceItHasGone) {
  auto model = root->createTaskRecordTypeSelectorViewModel(SelectRecordType::associated);
  EXPECT_EQ(model->mainTitle, Translatable::localized("associatedrecord-type-main-title"));
  // The order matters as well as the content, because the test below picks a button by its
  // position.
  EXPECT_EQ(model->taskRecordTypes,
            (std::vector<TaskRecordType>{TaskRecordType::candidate, TaskRecordType::company,
                                         TaskRecordType::contact, TaskRecordType::job}));
  auto sheet = makeViewController<TaskRecordTypeSelectorViewController>(model);
  // This picker has a delegate type of its own, so the fixture's delegate takes no part; the test
  // uses the fixture for its window and presenter.
  auto kinds = std::make_shared<RecordTypeDelegate>();
  sheet->delegate = kinds;
  presenter->present(sheet, false);
  settle();
  const auto rows = sheet->primaryRecordTypeContainer()->arrangedSubviews();
  ASSERT_EQ(rows.size(), 4u);
  // The buttons follow the order of taskRecordTypes: candidate 0, company 1, contact 2, job 3.
  // Tapping rows[2] therefore has to report a contact.
  std::dynamic_pointer_cast<UIButton>(rows[2])->sendActions(UIControl::Event::touchUpInside());
  // Unlike the records sheet, this one reports nothing during the tap. The report comes only after
  // settle() has let the sheet go.
  EXPECT_TRUE(kinds->reports.empty());
  settle();
  ASSERT_EQ(kinds->reports.size(), 1u);
  // The mode is the one the model was created with, handed back along with the tapped kind.
  EXPECT_EQ(kinds->reports[0].first, SelectRecordType::associated);
  EXPECT_EQ(kinds->reports[0].second, TaskRecordType::contact);
  EXPECT_EQ(presenter->presentedViewController(), nullptr);
}

}  // namespace
