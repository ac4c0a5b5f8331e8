/*
 * Connects the composition root to a window when the scene connects: log writers first, then the
 * root view model and controller, then the window that shows them. The user-activity callbacks
 * stand apart from this and only print what they were told.
 */
#include "VellomarMobile/Application/Shell/SceneDelegate.h"

#include <iostream>
#include <utility>

#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Application/Shell/RootViewController.h"
#include "VellomarMobile/Application/Shell/RootViewModel.h"
#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controllers/LoggingController.h"

// Takes the composition root from StateController::initial() and leaves the rest to the other
// constructor.
SceneDelegate::SceneDelegate() : SceneDelegate(StateController::initial()) {}

SceneDelegate::SceneDelegate(std::shared_ptr<StateController> stateController)
    : stateController_(std::move(stateController)) {}

SceneDelegate::~SceneDelegate() = default;

void SceneDelegate::willConnectTo(UIScene& scene, UISceneSession&,
                                  const UISceneConnectionOptions&) {
  const auto& root = stateController_;
  // The first use of the logging controller: the system log takes failures,
  // the console everything from debug up.
  root->loggingController()->addLogger(std::make_shared<NSLogger>(LogLevel::fail));
  // Both writers are in place before the root view model is made, so messages logged while it is
  // being made reach them.
  root->loggingController()->addLogger(std::make_shared<ConsoleLogger>(LogLevel::debug));

  // The composition root is used twice: it makes the view model, and it is itself the set of
  // dependencies the controller looks its presenters up in.
  auto rootViewController = std::make_shared<RootViewController>(root->createRootViewModel(), root);
  // A scene of another kind gives null here, not an exception. The log writers stay registered,
  // but no window is made and the new controller is dropped on return.
  auto* windowScene = dynamic_cast<UIWindowScene*>(&scene);
  if (!windowScene) return;
  auto window = std::make_shared<UIWindow>(*windowScene);
  window->setRootViewController(rootViewController);
  // The delegate keeps the window; the local pointer ends with this call.
  setWindow(window);
  window->makeKeyAndVisible();
}

void SceneDelegate::willContinueUserActivityWithType(UIScene& scene,
                                                     const std::string& userActivityType) {
  std::cout << "scene " << scene.description() << " willContinueUserActivityWithType "
            << userActivityType << std::endl;
}

void SceneDelegate::continueUserActivity(UIScene& scene, const UIUserActivity& userActivity) {
  std::cout << "scene " << scene.description() << " continue " << userActivity.description()
            << std::endl;
}

void SceneDelegate::didUpdate(UIScene& scene, const UIUserActivity& userActivity) {
  std::cout << "scene " << scene.description() << " didUpdate " << userActivity.description()
            << std::endl;
}

void SceneDelegate::didFailToContinueUserActivityWithType(UIScene& scene,
                                                          const std::string& userActivityType,
                                                          const std::exception& error) {
  std::cout << "scene " << scene.description() << " didFailToContinueUserActivityWithType "
            << userActivityType << " " << error.what() << std::endl;
}
