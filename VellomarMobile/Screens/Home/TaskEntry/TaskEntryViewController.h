#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UISwitch.h"
#include "Platform/UI/UITextField.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailActionTitleBarView.h"
#include "VellomarMobile/Controls/UIKit/FormSection.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarView.h"
#include "VellomarMobile/Controls/UIKit/SelfSizingTextView.h"
#include "VellomarMobile/Controls/UIKit/SoundVisualizer.h"
#include "VellomarMobile/Screens/Home/Pickers/TaskPickerViewControllers.h"
#include "VellomarMobile/Screens/Home/TaskEntry/RecordSelectedView.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewModel.h"
#include "VellomarMobile/Screens/Shared/Openers/TaskEntryOpener.h"

// Hears of a task the editor saved: the task detail screen, which opened
// the editor, shows it.
class TaskEntryViewControllerDelegate {
 public:
  virtual ~TaskEntryViewControllerDelegate() = default;
  virtual void updateTaskItem(const TaskItem& task) = 0;
};

// The task editor: a card with the task's text (typed or dictated) and its
// assignees, the primary record, the linked records, and the details (day,
// all-day, start, end, reminder, priority) on a grey, vertically scrolling
// form under its title bar. Every value shown comes from the view model and
// every action goes to it; the screen never closes itself (its presenter
// does, when the view model reports the form dismissed). No back swipe: the
// title bar's Cancel is the way back.
//
// Made with makeViewController<TaskEntryViewController>(viewModel). Each
// view is made on its first read and kept; main thread only.
class TaskEntryViewController : public DetailPageViewController<TaskEntryViewModel>,
                                public RecordSelectedViewDelegate,
                                public AddAssigneesViewControllerDelegate,
                                public TaskRecordTypeSelectorViewControllerDelegate,
                                public TaskRecordsSelectorViewControllerDelegate {
  UI_TYPE_NAME(TaskEntryViewController)

 public:
  explicit TaskEntryViewController(std::shared_ptr<TaskEntryViewModel> viewModel);

  // Held weakly; told of every saved edit.
  std::weak_ptr<TaskEntryViewControllerDelegate> delegate;

  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }
  bool allowSwipeBack() const override { return false; }
  std::shared_ptr<UIView> titleBarView() override { return titleBar(); }

  void viewDidLoad() override;
  void bind() override;

  // A chip's remove button.
  void didRemoveRecord(std::int64_t recordId, TaskRecordType recordType) override;
  // The pickers' answers.
  void updateSelectedAssignees(const std::vector<TaskAssignee>& assignees) override;
  void selectedRecordType(SelectRecordType selectRecordType,
                          TaskRecordType taskRecordType) override;
  void updateSelectedTaskPrimaryRecord(const std::optional<TaskPrimaryRecord>& record) override;
  void updateSelectedTaskRecordItems(const std::vector<AnyTaskRecord>& records,
                                     TaskRecordType type) override;
  // A tap beside the fields ends text entry.
  void viewTapped(UIGestureRecognizer* recognizer);

  // The views, for the screen's own use and for inspection.
  const std::shared_ptr<DetailActionTitleBarView>& titleBar();
  struct Views {
    std::shared_ptr<UIStackView> containerView;
    std::shared_ptr<UIStackView> taskContainer;
    std::shared_ptr<UIView> taskInputContainer;
    std::shared_ptr<UIButton> taskInputActionButton;
    std::shared_ptr<UIStackView> taskForm;
    std::shared_ptr<UILabel> taskTitle;
    std::shared_ptr<SelfSizingTextViewDelegate> taskEntryDelegate;
    std::shared_ptr<SelfSizingTextView> taskEntry;
    std::shared_ptr<SoundVisualizer> taskSpeechVisualizerView;
    std::shared_ptr<UIButton> taskSpeechToTextButton;
    std::shared_ptr<UIButton> taskAssigneesSelectContainer;
    std::shared_ptr<UILabel> taskAssigneesLabel;
    std::shared_ptr<MultiAvatarView> taskAssigneesAvatarView;
    std::shared_ptr<FormSection> taskPrimaryRecordContainer;
    std::shared_ptr<UIButton> taskPrimaryRecordEntryView;
    std::shared_ptr<UITextField> taskPrimaryRecordTypeView;
    std::shared_ptr<UIButton> taskPrimaryRecordSelectView;
    std::shared_ptr<AvatarView> taskPrimaryRecordAvatarView;
    std::shared_ptr<UILabel> taskPrimaryRecordNameView;
    std::shared_ptr<UILabel> taskPrimaryRecordLocationView;
    std::shared_ptr<UIView> taskPrimaryRecordDisclosure;
    std::shared_ptr<UIStackView> taskAssociatedRecordContainer;
    std::shared_ptr<FormSection> taskAssociatedRecordCandidateContainer;
    std::shared_ptr<FormSection> taskAssociatedRecordCompanyContainer;
    std::shared_ptr<FormSection> taskAssociatedRecordContactContainer;
    std::shared_ptr<FormSection> taskAssociatedRecordJobContainer;
    std::shared_ptr<FormSection> taskAssociatedRecordApplicationContainer;
    std::shared_ptr<FormSection> taskAssociatedRecordPlacementContainer;
    std::shared_ptr<UITextField> taskAssociatedRecordContactSelectedView;
    std::shared_ptr<FormSection> taskAssociatedRecordSelectContainer;
    std::shared_ptr<FormSection> taskDetailContainer;
    std::shared_ptr<UIButton> taskDateEntryView;
    std::shared_ptr<UITextField> taskDateView;
    std::shared_ptr<UIButton> isAllDayEntryView;
    std::shared_ptr<UISwitch> isAllDaySwitchView;
    std::shared_ptr<UIButton> startTimeEntryView;
    std::shared_ptr<UITextField> startTimeView;
    std::shared_ptr<UIButton> endTimeEntryView;
    std::shared_ptr<UITextField> endTimeView;
    std::shared_ptr<UIButton> reminderEntryView;
    std::shared_ptr<UITextField> reminderView;
    std::shared_ptr<UIImageView> taskPriorityIconView;
    std::shared_ptr<UITextField> taskPriorityNameView;
    std::shared_ptr<UIButton> taskPriorityEntryView;
  };
  const Views& views();

 private:
  std::shared_ptr<TaskEntryViewController> sharedSelf();
  Views makeViews();
  std::shared_ptr<UIStackView> makeTextCard(Views& v);
  std::shared_ptr<UIView> makeAssigneesRow(Views& v);
  std::shared_ptr<UIView> makePrimaryRecordCard(Views& v);
  std::shared_ptr<UIView> makeLinkedRecordsCards(Views& v);
  std::shared_ptr<UIView> makeDetailsCard(Views& v);
  void bindLinkedRecords();
  std::shared_ptr<UIAction> action(void (TaskEntryViewController::*handler)());

  void taskSpeechToTextTapped();
  void taskDateTapped();
  void startTimeTapped();
  void endTimeTapped();
  void reminderTapped();
  void priorityTapped();
  void taskAssigneesContainerTapped();
  void taskPrimaryRecordEntryTapped();
  void taskAssociatedRecordEntryTapped();
  void taskPrimaryRecordSelectedTapped();
  void taskAssociatedRecordCandidateSelectedTapped();
  void taskAssociatedRecordCompanySelectedTapped();
  void taskAssociatedRecordContactSelectedTapped();
  void taskAssociatedRecordJobSelectedTapped();
  void openTaskRecordTypeSelector(SelectRecordType type);
  void openTaskRecordsSelector(SelectRecordType type, TaskRecordType taskRecordType);
  // Shows a picker sheet over the form, answering to this screen.
  template <class Sheet, class Model>
  void presentPicker(std::shared_ptr<Model> model);

  void updatePrimaryRecord(const std::shared_ptr<TaskPrimaryRecordViewModel>& record);
  void updateAssociatedRecordsSelected(const TaskEntryViewModel::Chips& chips,
                                       const std::shared_ptr<FormSection>& section);
  void updateTaskDate(std::optional<Date> date, bool allDay);
  void updateTaskDetails(bool hasDay, bool allDay);
  void updateStart(std::optional<Date> date);
  void updateEnd(std::optional<Date> date);
  void updateReminder(TaskReminder reminder);
  void updatePriority(std::optional<VellomarAPI::UserTaskPriority> priority);

  std::shared_ptr<DetailActionTitleBarView> titleBar_;
  std::optional<Views> views_;
};
