#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Reactive/Reactive.h"
#include "VellomarMobile/Application/StateController.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Models/Interviews/InterviewItem.h"
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"
#include "VellomarMobile/Models/User/UserItem.h"

// The API facade with the lookups, the users and the interviews answered by
// the test: each call is recorded and answered by a subject the test sends
// the outcome through (`answer`, `fail`), or at once when `autoAnswer` is
// set for it.
class HomeScreensAPIController : public APIController {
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
void answer(const PassthroughSubject<Value, NetworkError>& subject, Value value) {
  subject.send(std::move(value));
  subject.sendFinished();
}

// A design-time composition root with the scripted facade, a virtual clock
// as the debounce queue, and the toasts recorded.
struct HomeScreensTestRoot {
  std::shared_ptr<StateController> root = StateController::preview();
  std::shared_ptr<HomeScreensAPIController> api =
      std::make_shared<HomeScreensAPIController>(root->unowned());
  TestScheduler debounce;
  std::vector<std::string> toasts;
  CancellableSet subscriptions;

  HomeScreensTestRoot() {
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
