#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Reactive/Reactive.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Application/Shell/PreviewRoots.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Models/Interviews/InterviewItem.h"
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"
#include "VellomarMobile/Models/User/UserItem.h"

// The API facade with the lookups, the users and the interviews answered by
// the test: each call is recorded and answered by a subject the test sends
// the outcome through (`answer`, `fail`), or at once when `autoAnswer` is
// set for it.
class PickersInterviewsAPIController : public APIController {
 public:
  using APIController::APIController;

  struct Lookup {
    std::string name;
    int offset;
    int limit;
    bool isRefresh;
  };
  struct Page {
    Date start;
    Date end;
    int offset;
    int limit;
  };

  std::vector<Lookup> candidateLookups;
  std::vector<PassthroughSubject<CandidatesByName, NetworkError>> candidateAnswers;
  std::vector<bool> userLoads;
  std::vector<PassthroughSubject<UserList, NetworkError>> userAnswers;
  std::vector<Page> interviewPages;
  std::vector<PassthroughSubject<InterviewsByDateRange, NetworkError>> interviewAnswers;

  AnyPublisher<CandidatesByName, NetworkError> tasksCandidatesByNamePublisher(
      const std::string& name, int offset, int limit, bool isRefresh) override {
    candidateLookups.push_back({name, offset, limit, isRefresh});
    candidateAnswers.emplace_back();
    return candidateAnswers.back();
  }
  AnyPublisher<UserList, NetworkError> usersPublisher(int, int limit, bool isRefresh) override {
    userLoads.push_back(isRefresh && limit == 1000);
    userAnswers.emplace_back();
    return userAnswers.back();
  }
  AnyPublisher<InterviewsByDateRange, NetworkError> interviewsPublisher(Date start, Date end,
                                                                        int offset,
                                                                        int limit) override {
    interviewPages.push_back({start, end, offset, limit});
    interviewAnswers.emplace_back();
    return interviewAnswers.back();
  }
};

// Sends the value, then the end, through an answer subject.
template <class Value>
void sendAnswer(const PassthroughSubject<Value, NetworkError>& subject, Value value) {
  subject.send(std::move(value));
  subject.sendFinished();
}

// A design-time composition root with the scripted facade, a virtual clock
// as the debounce queue, and the toasts recorded.
struct PickersInterviewsTestRoot {
  PreviewRoot root = makePreviewRoot();
  std::shared_ptr<PickersInterviewsAPIController> api =
      std::make_shared<PickersInterviewsAPIController>(root->unowned());
  TestScheduler debounce;
  std::vector<std::string> toasts;
  CancellableSet subscriptions;

  PickersInterviewsTestRoot() {
    root->setAPIController(api);
    root->setDebounceQueue(debounce);
    root->toastController()
        ->toastMessage.publisher()
        .sink([this](const std::optional<ToastMessage>& toast) {
          if (toast) toasts.push_back(toast->message);
        })
        .store(subscriptions);
  }

  // Runs the main loop's turns until nothing is due.
  static void drain() { RunLoop::main().runUntilIdle(); }
};

// A phone-sized key window with a plain screen that presents the sheets
// under test, and a virtual clock for their animations.
struct SheetTestWindow {
  TestScheduler animations;
  UITesting::ScopedAnimationScheduler scopedAnimations{animations};
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<UIViewController> presenter = std::make_shared<UIViewController>();

  SheetTestWindow() {
    window->setSafeAreaInsets({47, 0, 34, 0});
    window->makeKeyAndVisible();
    window->setRootViewController(presenter);
    window->layoutIfNeeded();
  }

  // Lets the animations end and the main queue run, four times over.
  void settle() {
    for (int i = 0; i < 4; ++i) {
      animations.advance(SchedulerStride::seconds(1));
      RunLoop::main().runUntilIdle();
      window->layoutIfNeeded();
    }
  }
};
