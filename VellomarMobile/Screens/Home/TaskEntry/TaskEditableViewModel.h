#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskPriority.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"
#include "VellomarMobile/Models/Tasks/TaskItem.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TaskPrimaryRecordViewModel.h"

class APIController;
class AlertController;
class DateController;
class SpeechRecognitionController;
class TasksItemViewModel;

// One task as editable, published fields, with the rules that keep them
// consistent while the user edits (the end after the start, the default
// reminder of a new task, the title's length) and the dictation state,
// mirrored from the app-wide speech recogniser. The task detail and the
// task editor derive from it; it never calls the service itself.
//
// Made with makeViewModel<T>(...): the mirrors of the assignees and of the
// recogniser are made then, each delivering on the view-model queue a turn
// after its source changed. Main thread only.
class TaskEditableViewModel : public DetailPageViewModel {
 public:
  using TaskDependencies =
      Dependencies<HasActionSheetController, HasAnalyticsController, HasKeyboardController,
                   HasLoggingController, HasSelectorController, HasSettingsController,
                   HasToastController, HasViewModelBuilder, HasViewModelQueue, HasAPIController,
                   HasAlertController, HasDateController, HasSpeechRecognitionController,
                   HasImageController>;

  // The text of the fail toast when dictation is not allowed.
  static constexpr const char* notAuthorisedMessage = "Speech recognition is not authorised.";
  // How long that toast stays.
  static constexpr int notAuthorisedMilliseconds = 3500;

  TaskEditableViewModel(TaskDependencies dependencies, std::vector<TaskAssignee> initialAssignees,
                        PageMode initialMode,
                        const std::shared_ptr<PresentingViewModel>& presentingViewModel = nullptr);

  virtual std::shared_ptr<APIController> apiController() const;
  virtual std::shared_ptr<DateController> dateController() const;
  virtual std::shared_ptr<AlertController> alertController() const;

  // What the screen was opened for; fixed.
  const PageMode initialMode;

  Published<std::int64_t> id{this, 0};
  Published<std::string> title{this, ""};
  Published<std::optional<Date>> taskDate{this, std::nullopt};
  Published<std::optional<Date>> startAt{this, std::nullopt};
  Published<std::optional<Date>> endAt{this, std::nullopt};
  Published<bool> isAllDay{this, false};
  Published<std::optional<VellomarAPI::UserTaskPriority>> priority{this, std::nullopt};
  Published<std::optional<std::string>> transcription{this, std::nullopt};
  Published<std::optional<TaskActivity>> activity{this, std::nullopt};
  Published<TaskReminder> reminder{this, TaskReminder::none};
  Published<bool> isTranscribing{this, false};
  Published<std::vector<float>> soundSamples{this, {}};
  Published<std::shared_ptr<TaskPrimaryRecordViewModel>> taskPrimaryRecordViewModel{this, nullptr};
  Published<std::optional<TaskPrimaryRecord>> primaryRecord{this, std::nullopt};
  Published<std::optional<std::vector<TaskCandidate>>> candidates{this, std::nullopt};
  Published<std::optional<std::vector<TaskContact>>> contacts{this, std::nullopt};
  Published<std::optional<std::vector<TaskCompany>>> companies{this, std::nullopt};
  Published<std::optional<std::vector<TaskJob>>> jobs{this, std::nullopt};
  Published<std::optional<std::vector<TaskApplication>>> applications{this, std::nullopt};
  Published<std::optional<std::vector<TaskPlacement>>> placements{this, std::nullopt};
  Published<std::optional<std::vector<TaskOpportunity>>> opportunities{this, std::nullopt};
  Published<std::vector<TaskAssignee>> assignees{this, {}};
  // One avatar per assignee; none until the first list was delivered.
  Published<std::shared_ptr<MultiAvatarViewModel>> assigneesViewModel{this, nullptr};

  // Copies a task row into the fields (not the assignees).
  virtual void configure(const TasksItemViewModel& item);

  // Keeps the first 500 characters.
  void updateTitle(const std::string& text);
  void selectAllDay(bool allDay);
  // The day, start and end the form holds are always ones the service's
  // date-time text carries (a day up to its last second): a date beyond that
  // range is not taken and the field keeps its value.
  // A cleared day also ends all-day.
  void updateDate(std::optional<Date> date);
  void resetTime();
  void updateStartTime(std::optional<Date> date);
  // Stored as given, even before the start.
  void updateEndTime(Date date);
  void updatePriority(std::optional<VellomarAPI::UserTaskPriority> newPriority);
  void updateReminder(TaskReminder newReminder);
  // For a new start: no start clears the end; a missing end, or one before
  // the start, becomes the start plus one hour (the start itself when that
  // hour would leave the service's range).
  void updateTaskEndTime(std::optional<Date> start);
  // For a new start: no start clears the reminder; a new task without a
  // reminder gets ten minutes.
  void updateTaskReminder(std::optional<Date> start);
  // Starts dictation when none runs (asking for permission), else stops it.
  void toggleSpeaking();
  // A new, loading avatar of the given primary record (an empty one for
  // none). Handlers of `taskPrimaryRecordViewModel` pass the record they
  // were handed: while the change is delivered the property still reads the
  // old one.
  std::shared_ptr<AvatarViewModel> getAvatarPrimaryRecord(
      const std::shared_ptr<TaskPrimaryRecordViewModel>& record) const;

  // Stops and resets dictation, then tells the presenting view model.
  void childViewModelDidDismiss(DismissMode mode) override;

  void didInit() override;

 protected:
  const TaskDependencies& dependencies() const { return dependencies_; }

 private:
  std::shared_ptr<SpeechRecognitionController> speechRecognitionController() const;

  TaskDependencies dependencies_;
};
