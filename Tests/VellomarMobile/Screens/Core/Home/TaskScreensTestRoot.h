#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/TimeZone.h"
#include "Platform/Reactive/Reactive.h"
#include "Platform/Services/WAVFileAudioInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskUpdate.h"
#include "VellomarMobile/Application/AppNotifications.h"
#include "VellomarMobile/Application/Shell/PreviewRoots.h"
#include "VellomarMobile/Application/ViewModel/PresentingViewModel.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/Overlays/AlertController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Controllers/SpeechRecognitionController.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Models/Tasks/TaskMutationResults.h"
#include "VellomarMobile/Models/User/CurrentUser.h"

// The date service on a clock of the test's own, in Berlin (so that sent
// dates visibly turn into UTC).
class TaskTestDateController : public DateController {
 public:
  TaskTestDateController() { calendar.setTimeZone(*TimeZone::fromIdentifier("Europe/Berlin")); }
  Date now() const override { return clock; }
  Date clock = Date::now();
};

// The facade with the task mutations answered in place: each input sent is
// kept, and the answer is the one set (success unless told).
class TaskTestAPIController : public APIController {
 public:
  using APIController::APIController;

  std::vector<VellomarAPI::UserTaskInput> added;
  std::vector<VellomarAPI::UserTaskUpdate> updated;
  std::optional<NetworkError> failure;
  std::optional<TaskItem> updateAnswer;

  AnyPublisher<AddUserTask, NetworkError> taskAddedPublisher(
      const VellomarAPI::UserTaskInput& userTask) override {
    added.push_back(userTask);
    if (failure) return Fail<AddUserTask, NetworkError>(*failure);
    return Just(AddUserTask{UserTaskAdded{.id = 77}}).setFailureType<NetworkError>();
  }
  AnyPublisher<UpdateUserTask, NetworkError> taskUpdatedPublisher(
      const VellomarAPI::UserTaskUpdate& userTask) override {
    updated.push_back(userTask);
    if (failure) return Fail<UpdateUserTask, NetworkError>(*failure);
    return Just(UpdateUserTask{updateAnswer}).setFailureType<NetworkError>();
  }
};

// Keeps every toast shown, with how long it was to stay.
class TaskTestToastController : public ToastController {
 public:
  using ToastController::ToastController;
  struct Shown {
    ToastMessage message;
    bool autoDismiss;
    int milliseconds;
  };
  void showToast(const ToastMessage& message, bool autoDismiss, int milliseconds) override {
    shown.push_back({message, autoDismiss, milliseconds});
    ToastController::showToast(message, autoDismiss, milliseconds);
  }
  using ToastController::showToast;
  std::vector<Shown> shown;
};

// Hears every dismissal of the screens it presents.
class TaskTestPresenter : public PresentingViewModel {
 public:
  void childViewModelDidDismiss(DismissMode mode) override { dismissals.push_back(mode); }
  std::vector<DismissMode> dismissals;
};

// A design-time composition root with the scripted facade, a signed-in
// user, the test clock and a speech recogniser whose permission is refused.
struct TaskScreensTestRoot {
  PreviewRoot root = makePreviewRoot();
  std::shared_ptr<TaskTestAPIController> api =
      std::make_shared<TaskTestAPIController>(root->unowned());
  std::shared_ptr<TaskTestDateController> dates = std::make_shared<TaskTestDateController>();
  std::shared_ptr<SpeechRecognitionController> speech =
      std::make_shared<SpeechRecognitionController>(
          nullptr, std::make_shared<AVAudioEngine>(std::make_shared<WAVFileAudioInput>("")),
          [](std::function<void(SFSpeechRecognizerAuthorizationStatus)> reply) {
            reply(SFSpeechRecognizerAuthorizationStatus::denied);
          });
  std::shared_ptr<TaskTestPresenter> presenter = std::make_shared<TaskTestPresenter>();
  std::shared_ptr<TaskTestToastController> toasts = std::make_shared<TaskTestToastController>(root);

  TaskScreensTestRoot() {
    RunLoop::main().reset();
    root->setAPIController(api);
    root->setDateController(dates);
    root->setSpeechRecognitionController(speech);
    CurrentUser user;
    user.user.id = 5;
    user.user.firstName = "Olivia";
    user.user.lastName = "Bennett";
    api->registerCurrentUser(user);
    root->setToastController(toasts);
    for (const auto* name :
         {&AppNotifications::taskAdded(), &AppNotifications::taskUpdated(),
          &AppNotifications::taskCompletion(), &AppNotifications::taskDeletion()}) {
      NotificationCenter::defaultCenter()
          ->publisher(*name)
          .sink([this](const Notification& notification) { posted.push_back(notification); })
          .store(subscriptions);
    }
  }
  ~TaskScreensTestRoot() { RunLoop::main().reset(); }

  // A wall-clock time in the test's calendar.
  Date at(int year, int month, int day, int hour, int minute, int second = 0) const {
    return *dateFromValues(dates->calendar, year, month, day, hour, minute, second);
  }
  // Serves the main queue for a few turns.
  static void turns(int count = 3) {
    for (int i = 0; i < count; ++i) RunLoop::main().runOneTurn();
  }

  std::vector<Notification> posted;
  CancellableSet subscriptions;
};
