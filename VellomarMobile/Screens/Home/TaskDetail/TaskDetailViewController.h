#pragma once

#include <memory>
#include <optional>

#include "Platform/UI/UIImageView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailActionTitleBarView.h"
#include "VellomarMobile/Controls/UIKit/AvatarView.h"
#include "VellomarMobile/Controls/UIKit/FormSection.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarView.h"
#include "VellomarMobile/Controls/UIKit/SelfSizingTextView.h"
#include "VellomarMobile/Screens/Home/TaskDetail/TaskDetailViewModel.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/TaskDetailOpener.h"

// One task, read-only, on a grey scrolling page: an edge-to-edge card of
// its text with the button that completes or reopens it; inset cards for
// the primary record, the linked records, the details (date, time,
// priority, reminder, assignees) and the activity; a card with the delete
// button; and the last change at the bottom. Edit in the title bar opens
// the task editor (pushed without animation), which hands a saved task
// back here. Every view follows the view model as soon as it changes, so the
// first frame drawn already shows the task; navigation follows a turn later.
//
// Made with makeViewController<TaskDetailViewController>(viewModel) from a
// view model configured from a task. Main thread only.
class TaskDetailViewController : public DetailPageViewController<TaskDetailViewModel>,
                                 public TaskEntryViewControllerDelegate {
  UI_TYPE_NAME(TaskDetailViewController)

 public:
  explicit TaskDetailViewController(std::shared_ptr<TaskDetailViewModel> viewModel);

  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }
  std::shared_ptr<UIView> titleBarView() override { return titleBar(); }

  void viewDidLoad() override;
  void bind() override;

  // The editor saved the task.
  void updateTaskItem(const TaskItem& task) override;

  const std::shared_ptr<DetailActionTitleBarView>& titleBar();
  struct Views {
    std::shared_ptr<UIStackView> containerView;
    std::shared_ptr<SelfSizingTextView> taskDescription;
    std::shared_ptr<UIButton> taskCompletionButton;
    std::shared_ptr<UIButton> primaryRecordSelectFormSection;
    std::shared_ptr<AvatarView> taskPrimaryRecordAvatarView;
    std::shared_ptr<UILabel> primaryRecordEntityName;
    std::shared_ptr<UILabel> primaryRecordAttachedType;
    std::shared_ptr<UIView> taskPrimaryRecordDisclosure;
    std::shared_ptr<UIButton> associatedRecordsSelectFormSection;
    std::shared_ptr<MultiAvatarView> avatarAssociatedRecordsView;
    std::shared_ptr<UILabel> titleAssociatedRecordsView;
    std::shared_ptr<UIView> taskAssociatedRecordsDisclosure;
    std::shared_ptr<FormSection> taskDetailsFormSection;
    std::shared_ptr<UIView> taskDateContainer;
    std::shared_ptr<UILabel> taskDateView;
    std::shared_ptr<UIView> taskTimeContainer;
    std::shared_ptr<UILabel> taskTimeView;
    std::shared_ptr<UIView> taskPriorityContainer;
    std::shared_ptr<UIImageView> taskPriorityIconView;
    std::shared_ptr<UILabel> taskPriorityNameView;
    std::shared_ptr<UIView> taskReminderContainer;
    std::shared_ptr<UILabel> taskReminderView;
    std::shared_ptr<MultiAvatarView> taskAssigneesAvatarView;
    std::shared_ptr<FormSection> taskActivityFormSection;
    std::shared_ptr<UILabel> taskActivityView;
    std::shared_ptr<UIButton> deleteTaskButton;
    std::shared_ptr<UILabel> taskStatusView;
  };
  const Views& views();

 private:
  std::shared_ptr<TaskDetailViewController> sharedSelf();
  Views makeViews();
  std::shared_ptr<UIAction> call(void (TaskDetailViewModel::*operation)());
  std::shared_ptr<UIView> makeDescriptionCard(Views& v);
  std::shared_ptr<UIView> makePrimaryRecordCard(Views& v);
  std::shared_ptr<UIView> makeAssociatedRecordsCard(Views& v);
  std::shared_ptr<UIView> makeDetailsCard(Views& v);
  std::shared_ptr<UIView> makeActivityCard(Views& v);
  std::shared_ptr<UIView> makeDeleteCard(Views& v);
  void bindPrimaryRecordAvatarView();
  void updateCompleted(bool completed);
  void updatePrimaryRecord(const std::optional<TaskDetailViewModel::PrimaryRecordViewModel>& row);
  void updateAssociatedRecords(
      const std::optional<TaskDetailViewModel::AssociatedRecordsViewModel>& row);
  void updateDate(const std::optional<TaskDetailViewModel::TaskDateViewModel>& row);
  void updateTime(const std::optional<TaskDetailViewModel::TaskTimeViewModel>& row);
  void updatePriority(const std::optional<TaskDetailViewModel::TaskPriorityViewModel>& row);
  void updateActivity(const std::optional<TaskDetailViewModel::TaskActivityViewModel>& row);
  void updateReminder(const std::optional<TaskDetailViewModel::TaskReminderViewModel>& row);
  void updateDisplayState(const std::optional<TaskDetailViewModel::DisplayState>& state);
  void showTaskEditViewController();
  // The record screen of a linked record; none for kinds without one yet.
  std::shared_ptr<UIViewController> recordViewController(
      const std::optional<AnyTaskRecord>& record);

  std::shared_ptr<DetailActionTitleBarView> titleBar_;
  std::optional<Views> views_;
};
