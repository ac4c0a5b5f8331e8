/*
 * Keeps one task's editable fields consistent while a screen changes them. didInit wires the
 * mirrored state: the assignee list becomes an avatar view model, and the recogniser's state is
 * copied in through the view-model queue. configure fills the fields from a task row; after that
 * the update methods take the user's changes, refusing dates outside the writable range. Dictation
 * goes through the speech controller alone, so the fields here reflect its state and do not drive
 * it.
 */
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEditableViewModel.h"

#include <stdexcept>
#include <utility>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/ViewModelBuilder.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/KeyboardController.h"
#include "VellomarMobile/Controllers/Overlays/AlertController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Controllers/SpeechRecognitionController.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TasksItemViewModel.h"

// The base gets the dependencies as an lvalue and is built first, so the later move into
// dependencies_ takes them from nobody. In the body the plain name initialMode means the
// parameter, which hides the member.
TaskEditableViewModel::TaskEditableViewModel(
    TaskDependencies dependencies, std::vector<TaskAssignee> initialAssignees, PageMode initialMode,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : DetailPageViewModel(dependencies, 0, false, nullptr, initialMode, presentingViewModel),
      initialMode(initialMode),
      dependencies_(std::move(dependencies)) {
  // In place before didInit attaches its follower, so the first list delivered there is this one.
  assignees = std::move(initialAssignees);
}

std::shared_ptr<APIController> TaskEditableViewModel::apiController() const {
  return dependencies_.get<HasAPIController>().apiController();
}

std::shared_ptr<DateController> TaskEditableViewModel::dateController() const {
  return dependencies_.get<HasDateController>().dateController();
}

std::shared_ptr<AlertController> TaskEditableViewModel::alertController() const {
  return dependencies_.get<HasAlertController>().alertController();
}

std::shared_ptr<SpeechRecognitionController> TaskEditableViewModel::speechRecognitionController()
    const {
  return dependencies_.get<HasSpeechRecognitionController>().speechRecognitionController();
}

void TaskEditableViewModel::didInit() {
  DetailPageViewModel::didInit();
  // The assignees' avatars follow at once, so that a screen bound to a
  // configured task shows them from its first frame.
  follow(assignees, *this, [](TaskEditableViewModel& self, const std::vector<TaskAssignee>& list) {
    std::vector<AvatarConfiguration> configurations;
    configurations.reserve(list.size());
    for (const auto& assignee : list) configurations.push_back(assignee.avatarConfiguration());
    self.assigneesViewModel = self.viewModelBuilder()->createMultiAvatarViewModel(configurations);
  });
  // The speech service reports from its own threads.
  const auto queue = viewModelQueue();
  auto speech = speechRecognitionController();
  follow(
      speech->isTranscribing, *this,
      [](TaskEditableViewModel& self, bool transcribing) { self.isTranscribing = transcribing; },
      queue);
  follow(
      speech->soundSamples, *this,
      [](TaskEditableViewModel& self, const std::vector<float>& samples) {
        self.soundSamples = samples;
      },
      queue);
  follow(
      speech->text, *this,
      [](TaskEditableViewModel& self, const std::optional<std::string>& text) {
        self.transcription = text;
      },
      queue);
  // A recogniser that cannot run is logged with its reason (a library the
  // loader refused, say); a dictation without speech is no fault.
  follow(
      speech->error, *this,
      [](TaskEditableViewModel& self, const std::optional<SFSpeechError>& error) {
        // Other error codes and a cleared error are dropped here without a log entry.
        if (!error || error->code != SFSpeechErrorCode::modelUnavailable) return;
        self.logAnyError(std::make_exception_ptr(std::runtime_error(error->localizedDescription)));
      },
      queue);
}

void TaskEditableViewModel::configure(const TasksItemViewModel& item) {
  id = item.id.get();
  title = item.title.get();
  // Built even when the row has no primary record, so after configure the pointer is set either
  // way. Readers must ask the record's hasPrimary, not test the pointer.
  taskPrimaryRecordViewModel = std::make_shared<TaskPrimaryRecordViewModel>(item.primary.get());
  primaryRecord = item.primary.get();
  candidates = item.candidates;
  contacts = item.contacts;
  companies = item.companies;
  jobs = item.jobs;
  applications = item.applications;
  placements = item.placements;
  opportunities = item.opportunities;
  isAllDay = item.isAllDay.get();
  startAt = item.startAt.get();
  // An all-day row drops its end but keeps its start, because the day below is worked out from
  // that start.
  endAt = item.isAllDay.get() ? std::nullopt : item.endAt.get();
  const auto start = item.startAt.get();
  // The day is the start cut back to midnight in the controller's calendar: a start on 12 March at
  // 14:30 gives 12 March at 00:00. Without a start there is no day.
  taskDate =
      start ? std::optional<Date>(dayStart(*start, dateController()->calendar)) : std::nullopt;
  priority = item.priority.get();
  activity = item.activity;
  reminder = item.reminder;
}

std::shared_ptr<AvatarViewModel> TaskEditableViewModel::getAvatarPrimaryRecord(
    const std::shared_ptr<TaskPrimaryRecordViewModel>& record) const {
  AvatarConfiguration configuration;
  if (record) {
    configuration.url = record->avatarUrl;
    configuration.initials = record->initials;
    configuration.style = record->avatarStyle;
  }
  auto avatar = viewModelBuilder()->createAvatarViewModel(configuration);
  // The factory's result is checked because it can be null; the caller then receives that null.
  if (avatar) avatar->loadAvatar();
  return avatar;
}

void TaskEditableViewModel::updateTitle(const std::string& text) {
  title = String::truncated(text);
}

// Changes the flag alone; this method leaves startAt and endAt as they are.
void TaskEditableViewModel::selectAllDay(bool allDay) {
  isAllDay = allDay;
}

void TaskEditableViewModel::updateDate(std::optional<Date> date) {
  // Both the date and the last moment of its day must be writable, so a day that begins in range
  // but ends beyond it is refused. If no end of day can be worked out, the date stands in for it.
  if (date && (!isIsoWritable(*date) ||
               !isIsoWritable(dateController()->getEndTimeOfDay(date).value_or(*date)))) {
    return;
  }
  // The flag drops before the day does, so followers of both fields are not handed a missing day
  // with all-day still on.
  if (!date) isAllDay = false;
  taskDate = date;
}

void TaskEditableViewModel::resetTime() {
  startAt = std::nullopt;
  endAt = std::nullopt;
}

// No date passes the check and clears the start. The end and the reminder are not adjusted here;
// updateTaskEndTime and updateTaskReminder do that for a new start.
void TaskEditableViewModel::updateStartTime(std::optional<Date> date) {
  if (date && !isIsoWritable(*date)) return;
  startAt = date;
}

void TaskEditableViewModel::updateEndTime(Date date) {
  if (!isIsoWritable(date)) return;
  endAt = date;
}

void TaskEditableViewModel::updatePriority(
    std::optional<VellomarAPI::UserTaskPriority> newPriority) {
  priority = newPriority;
}

void TaskEditableViewModel::updateReminder(TaskReminder newReminder) {
  reminder = newReminder;
}

void TaskEditableViewModel::updateTaskEndTime(std::optional<Date> start) {
  if (!start) {
    endAt = std::nullopt;
    return;
  }
  const auto end = endAt.get();
  // An end equal to the start is kept. With a start of 14:00, an end of 14:00 or 16:00 stays,
  // while 13:00 is replaced by 15:00.
  if (end && *start <= *end) return;
  const Date hourLater = *start + hours(1, dateController()->calendar);
  endAt = isIsoWritable(hourLater) ? hourLater : *start;
}

// Only a missing reminder in create mode is filled in. A reminder already chosen survives a new
// start, and an existing task without one does not gain one by being edited.
void TaskEditableViewModel::updateTaskReminder(std::optional<Date> start) {
  if (!start) {
    reminder = TaskReminder::none;
  } else if (reminder.get() == TaskReminder::none && initialMode == PageMode::create) {
    reminder = TaskReminder::min10;
  }
}

void TaskEditableViewModel::toggleSpeaking() {
  if (isTranscribing.get()) {
    speechRecognitionController()->cancelIfNeeded();
    return;
  }
  // The keyboard callback holds the model strongly, so it is still there once the keyboard is
  // hidden. The authorisation answer may come much later and holds it weakly, doing nothing if the
  // screen has gone.
  auto self = sharedAs<TaskEditableViewModel>();
  keyboardController()->hideKeyboard([self] {
    std::weak_ptr<TaskEditableViewModel> weak = self;
    self->speechRecognitionController()->authorizeIfNeeded(
        [weak](SpeechRecognitionController::AuthorizationStatus status) {
          auto model = weak.lock();
          if (!model) return;
          if (status == SpeechRecognitionController::AuthorizationStatus::authorized) {
            try {
              model->speechRecognitionController()->startTranscribing();
            } catch (const std::exception&) {
              // The recogniser never reports running: dictation stays off.
            }
            return;
          }
          model->toastController()->showToast(
              ToastMessage{.toastType = ToastType::fail, .message = notAuthorisedMessage}, true,
              notAuthorisedMilliseconds);
        });
  });
}

void TaskEditableViewModel::childViewModelDidDismiss(DismissMode mode) {
  auto speech = speechRecognitionController();
  // Dictation is ended and cleared before the presenting view model hears of the dismissal, so
  // nothing of this screen's speech is left over when it reacts.
  speech->cancelIfNeeded();
  speech->reset();
  if (auto presenting = presentingViewModel()) presenting->childViewModelDidDismiss(mode);
}
