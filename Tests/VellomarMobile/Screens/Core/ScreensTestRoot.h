#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Reactive/Reactive.h"
#include "Platform/Services/MonitoringAgent.h"
#include "VellomarMobile/Application/Shell/PreviewRoots.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/AnalyticsController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"

// The API facade with the sign-in calls answered in place: each call is
// recorded and answers the outcome set for it (success unless told).
class ScriptedAPIController : public APIController {
 public:
  using APIController::APIController;

  std::vector<std::pair<std::string, std::string>> passwordSignIns;
  std::vector<std::string> linkRequests;
  int refreshes = 0;
  std::optional<NetworkError> failure;
  bool linkAccepted = true;

  AnyPublisher<AuthenticatedUser, NetworkError> loginWithPasswordPublisher(
      const std::string& userId, const std::string& password) override {
    passwordSignIns.emplace_back(userId, password);
    return outcome();
  }
  AnyPublisher<bool, NetworkError> requestMagicLinkPublisher(const std::string& userId) override {
    linkRequests.push_back(userId);
    if (failure) return Fail<bool, NetworkError>(*failure);
    return Just(linkAccepted).setFailureType<NetworkError>();
  }
  AnyPublisher<AuthenticatedUser, NetworkError> refreshAPITokenPublisher() override {
    ++refreshes;
    return outcome();
  }

 private:
  AnyPublisher<AuthenticatedUser, NetworkError> outcome() const {
    if (failure) return Fail<AuthenticatedUser, NetworkError>(*failure);
    return Just(AuthenticatedUser{DataAPI::preview(), CurrentUser{}})
        .setFailureType<NetworkError>();
  }
};

// A design-time composition root (in-memory keychain and settings) with
// the scripted facade, an in-memory monitoring agent, and optionally a
// virtual clock as the view-model queue.
struct ScreensTestRoot {
  PreviewRoot root = makePreviewRoot();
  std::shared_ptr<ScriptedAPIController> api =
      std::make_shared<ScriptedAPIController>(root->unowned());
  std::shared_ptr<InMemoryMonitoringAgent> agent = std::make_shared<InMemoryMonitoringAgent>();

  ScreensTestRoot() {
    root->setAPIController(api);
    root->setAnalyticsController(
        std::make_shared<AnalyticsController>([] { return false; }, agent));
  }

  // The texts of the toasts shown, in order.
  std::vector<std::string> toasts;
  void recordToasts() {
    root->toastController()
        ->toastMessage.publisher()
        .sink([this](const std::optional<ToastMessage>& toast) {
          if (toast) toasts.push_back(toast->message);
        })
        .store(subscriptions);
  }

  std::vector<std::string> eventTypes() const {
    std::vector<std::string> types;
    for (const auto& event : agent->events()) types.push_back(event.eventType);
    return types;
  }

  CancellableSet subscriptions;
};
