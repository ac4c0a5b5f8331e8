#pragma once

#include <memory>

#include "Platform/UI/UIResponder.h"
#include "Platform/UI/UIScene.h"

class StateController;

// The window scene's delegate. It holds the one composition root of the
// process, read once when the delegate is made, and the window. When the
// scene connects it registers the log writers, makes the root view model
// and the root view controller, and shows that controller in a new key
// window. Which screen comes first is the root state machine's business.
class SceneDelegate : public UIResponder, public UIWindowSceneDelegate {
  UI_TYPE_NAME(SceneDelegate)

 public:
  SceneDelegate();
  // With a composition root of the caller's.
  explicit SceneDelegate(std::shared_ptr<StateController> stateController);
  ~SceneDelegate() override;

  const std::shared_ptr<StateController>& stateController() const { return stateController_; }

  void willConnectTo(UIScene& scene, UISceneSession& session,
                     const UISceneConnectionOptions& connectionOptions) override;
  // User activities change nothing: each is only written to standard output.
  void willContinueUserActivityWithType(UIScene& scene,
                                        const std::string& userActivityType) override;
  void continueUserActivity(UIScene& scene, const UIUserActivity& userActivity) override;
  void didUpdate(UIScene& scene, const UIUserActivity& userActivity) override;
  void didFailToContinueUserActivityWithType(UIScene& scene, const std::string& userActivityType,
                                             const std::exception& error) override;

 private:
  std::shared_ptr<StateController> stateController_;
};
