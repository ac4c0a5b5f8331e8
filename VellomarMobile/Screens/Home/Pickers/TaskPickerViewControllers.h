#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageSelectorViewController.h"
#include "VellomarMobile/Screens/Home/Pickers/AddAssigneesViewModel.h"
#include "VellomarMobile/Screens/Home/Pickers/TaskPickerSheetViewController.h"
#include "VellomarMobile/Screens/Home/Pickers/TaskRecordsSelectorViewModel.h"

// Told which kind of record the user picked, once the sheet has gone.
class TaskRecordTypeSelectorViewControllerDelegate {
 public:
  virtual ~TaskRecordTypeSelectorViewControllerDelegate() = default;
  virtual void selectedRecordType(SelectRecordType selectRecordType,
                                  TaskRecordType taskRecordType) = 0;
};

// The record-type picker sheet: cancel, the title, and one row per kind
// (icon, name, chevron). A tapped row closes the sheet and then tells the
// delegate the sheet's mode and the kind; cancelling or dragging it away
// tells nothing. Present it without animation over the current context.
class TaskRecordTypeSelectorViewController
    : public DetailPageSelectorViewController<TaskRecordTypeSelectorViewModel> {
  UI_TYPE_NAME(TaskRecordTypeSelectorViewController)

 public:
  using DetailPageSelectorViewController::DetailPageSelectorViewController;

  std::weak_ptr<TaskRecordTypeSelectorViewControllerDelegate> delegate;

  void viewDidLoad() override;
  void taskRecordTypeTapped(TaskRecordType type);

  const std::shared_ptr<UIButton>& leadingButton();
  const std::shared_ptr<UILabel>& mainTitleLabel();
  const std::shared_ptr<UIStackView>& primaryRecordTypeContainer();

 private:
  std::shared_ptr<UIButton> leadingButton_;
  std::shared_ptr<UILabel> mainTitleLabel_;
  std::shared_ptr<UIStackView> primaryRecordTypeContainer_;
};

// Told what the user chose in the record picker, as they confirm.
class TaskRecordsSelectorViewControllerDelegate {
 public:
  virtual ~TaskRecordsSelectorViewControllerDelegate() = default;
  // Primary mode: the chosen record, or none after the user gave it up.
  virtual void updateSelectedTaskPrimaryRecord(const std::optional<TaskPrimaryRecord>& record) = 0;
  // Associated mode: every chosen record of the kind.
  virtual void updateSelectedTaskRecordItems(const std::vector<AnyTaskRecord>& records,
                                             TaskRecordType type) = 0;
};

// The record picker sheet (see TaskPickerSheetViewController). The section
// label reads the recent records' or the results' title; the empty state
// shows when there are no rows and nothing loads. Confirming reports the
// choice of the sheet's mode at once, while the sheet goes; cancelling or
// dragging it away reports nothing.
class TaskRecordsSelectorViewController
    : public TaskPickerSheetViewController<TaskRecordsSelectorViewModel> {
  UI_TYPE_NAME(TaskRecordsSelectorViewController)

 public:
  using TaskPickerSheetViewController::TaskPickerSheetViewController;

  std::weak_ptr<TaskRecordsSelectorViewControllerDelegate> delegate;

  std::string mainTitle() const override { return viewModel->mainTitle; }
  std::string subtitle() const override { return viewModel->subtitle; }
  std::string placeholderSearchText() const override { return viewModel->placeholderSearchText; }
  std::size_t rowCount() const override { return viewModel->selectableItems.get().size(); }
  std::shared_ptr<SelectorItemViewModel> rowViewModel(std::size_t index) const override {
    return viewModel->getTaskRecordItemViewModel(index);
  }
  std::optional<std::size_t> toggle(std::int64_t id) override {
    return viewModel->updateSelectIndexSearchRecords(id);
  }
  void confirm() override;
  void searchTextChanged(const std::string& text) override { viewModel->search(text); }
  void bind() override;

 protected:
  void rowTapped() override {
    selectedRow_ = static_cast<int>(viewModel->getLastIndexSelectedRecord());
  }

 private:
  void showSectionLabel();
  int selectedRow_ = 0;
};

// Told whom the user assigned, as they confirm.
class AddAssigneesViewControllerDelegate {
 public:
  virtual ~AddAssigneesViewControllerDelegate() = default;
  virtual void updateSelectedAssignees(const std::vector<TaskAssignee>& assignees) = 0;
};

// The assignee picker sheet (see TaskPickerSheetViewController): it loads
// the users when its view loads; the section label counts them (or says
// that search results show); confirm is enabled while anybody is chosen
// and reports the assignees at once, while the sheet goes.
class AddAssigneesViewController : public TaskPickerSheetViewController<AddAssigneesViewModel> {
  UI_TYPE_NAME(AddAssigneesViewController)

 public:
  using TaskPickerSheetViewController::TaskPickerSheetViewController;

  std::weak_ptr<AddAssigneesViewControllerDelegate> delegate;

  std::string mainTitle() const override;
  std::string subtitle() const override;
  std::string placeholderSearchText() const override;
  std::size_t rowCount() const override { return viewModel->searchSelectableItems.get().size(); }
  std::shared_ptr<SelectorItemViewModel> rowViewModel(std::size_t index) const override {
    return viewModel->getAddAssigneeItemViewModel(index);
  }
  std::optional<std::size_t> toggle(std::int64_t id) override {
    return viewModel->updateSelectIndexSearchAssignees(id);
  }
  void confirm() override;
  void searchTextChanged(const std::string& text) override { viewModel->search(text); }
  void bind() override;
  void viewDidLoad() override;
};
