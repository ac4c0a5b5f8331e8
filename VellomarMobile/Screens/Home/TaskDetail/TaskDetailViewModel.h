#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarViewModel.h"
#include "VellomarMobile/Models/Tasks/AnyTaskRecord.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEditableViewModel.h"

class AvatarViewModel;
class CandidateDetailViewModel;
class CompanyDetailViewModel;
class ContactDetailViewModel;
class JobDetailViewModel;
class MultiAvatarViewModel;
class TaskEntryViewModel;

// One task read-only: every row of the detail screen as a ready-to-draw
// value (its text and whether it shows), derived from the editable task's
// fields on the view-model queue a turn after they change; and what the
// user does there. Completion and deletion go through the task's row view
// model, which posts the app-wide notifications the day's task list acts
// on; the detail view model never calls the service. Every action that
// ends the screen tells the presenting view model `manual`.
//
// Made by the view-model builder, configured from a task row at once.
// Main thread only.
class TaskDetailViewModel : public TaskEditableViewModel, public DetailTitleBarViewModel {
 public:
  // The child screen the detail asks for; none while none shows.
  enum class DisplayState {
    isShowingTaskEdit,
    isShowingPrimaryRecordDetail,
    isShowingAssociatedRecordDetail,
  };

  struct PrimaryRecordViewModel {
    std::string entityName;
    std::string attachedType;
    bool isHidden = true;
    bool isDisclosureHidden = true;
    friend bool operator==(const PrimaryRecordViewModel&, const PrimaryRecordViewModel&) = default;
  };
  struct TaskReminderViewModel {
    std::string reminderMinutes;
    bool isHidden = true;
    friend bool operator==(const TaskReminderViewModel&, const TaskReminderViewModel&) = default;
  };
  struct AssociatedRecordsViewModel {
    std::string taskRecordName;
    bool isHidden = true;
    bool isDisclosureHidden = true;
    friend bool operator==(const AssociatedRecordsViewModel&,
                           const AssociatedRecordsViewModel&) = default;
  };
  struct TaskPriorityViewModel {
    std::string name;
    std::string iconName;
    bool isHidden = true;
    friend bool operator==(const TaskPriorityViewModel&, const TaskPriorityViewModel&) = default;
  };
  struct TaskDateViewModel {
    std::string dateText;
    bool isOverdue = false;
    bool isHidden = true;
    friend bool operator==(const TaskDateViewModel&, const TaskDateViewModel&) = default;
  };
  struct TaskTimeViewModel {
    std::string timeText;
    bool isHidden = true;
    friend bool operator==(const TaskTimeViewModel&, const TaskTimeViewModel&) = default;
  };
  struct TaskActivityViewModel {
    std::string activityText;
    bool isHidden = true;
    friend bool operator==(const TaskActivityViewModel&, const TaskActivityViewModel&) = default;
  };

  TaskDetailViewModel(TaskDependencies dependencies, std::vector<TaskAssignee> initialAssignees,
                      PageMode initialMode,
                      const std::shared_ptr<PresentingViewModel>& presentingViewModel = nullptr);

  Published<bool> isCompleted{this, false};
  Published<std::optional<Date>> completedAt{this, std::nullopt};
  Published<bool> hasTimeRange{this, false};
  Published<std::optional<std::string>> formattedTaskDate{this, std::nullopt};
  Published<std::optional<std::string>> formattedOverdueDays{this, std::nullopt};
  Published<std::optional<std::string>> formattedTimeRange{this, std::nullopt};
  Published<std::optional<PrimaryRecordViewModel>> primaryRecordTextViewModel{this, std::nullopt};
  Published<std::optional<TaskActivityViewModel>> taskActivityViewModel{this, std::nullopt};
  Published<std::optional<TaskReminderViewModel>> taskReminderViewModel{this, std::nullopt};
  Published<std::optional<AssociatedRecordsViewModel>> associatedRecordsViewModel{this,
                                                                                  std::nullopt};
  Published<std::optional<TaskPriorityViewModel>> taskPriorityViewModel{this, std::nullopt};
  Published<std::optional<TaskDateViewModel>> taskDateViewModel{this, std::nullopt};
  Published<std::optional<TaskTimeViewModel>> taskTimeViewModel{this, std::nullopt};
  Published<std::shared_ptr<MultiAvatarViewModel>> avatarAssociatedRecordsViewModel{this, nullptr};
  Published<std::optional<Date>> updatedAt{this, std::nullopt};
  Published<std::string> updatedUserName{this, ""};
  Published<std::string> taskStatusText{this, ""};
  Published<std::optional<DisplayState>> displayState{this, std::nullopt};

  bool isOverdueTaskDate = false;
  std::shared_ptr<AvatarViewModel> avatarPrimaryRecordViewModel;
  // The row the detail was opened from, until a saved edit replaces it.
  std::shared_ptr<TasksItemViewModel> taskItem;
  // The single linked record the associated row opens.
  std::optional<AnyTaskRecord> associatedRecord;

  // Fills the detail from the row and keeps the row.
  void configure(const TasksItemViewModel& item) override;

  // MARK: Actions

  // Back: tells the presenting view model.
  void titleBarLeadingButtonTapped() override;
  // Edit: asks for the task editor.
  void titleBarTrailingButtonTapped() override;
  // Completes or reopens the task through its row, then leaves.
  void toggleCompletion();
  // Asks, then deletes the task through its row and leaves.
  void deleteTaskAction();
  void showPrimaryRecordDetail();
  // Only with exactly one linked record.
  void showAssociatedRecordDetail();
  // The editor of this task, presented by this detail; none without a row.
  std::shared_ptr<TaskEntryViewModel> createTaskEntryViewModel();
  // The record screen of a linked candidate, contact, company or job,
  // presented by this detail.
  std::shared_ptr<CandidateDetailViewModel> createCandidateDetailViewModel(
      const TaskCandidate& candidate);
  std::shared_ptr<ContactDetailViewModel> createContactDetailViewModel(const TaskContact& contact);
  std::shared_ptr<CompanyDetailViewModel> createCompanyDetailViewModel(const TaskCompany& company);
  std::shared_ptr<JobDetailViewModel> createJobDetailViewModel(const TaskJob& job);
  // Takes over the task the editor saved.
  void updateTaskItem(const TaskItem& task);
  // A child screen closed: no child is asked for any more.
  void childViewModelDidDismiss(DismissMode mode) override;

  void didInit() override;

 private:
  void bindAssociatedRecordsData();
  void showAlertConfirmDelete(std::function<void()> deleteAction);
};
