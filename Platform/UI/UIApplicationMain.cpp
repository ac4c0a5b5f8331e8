#include "Platform/UI/UIApplicationMain.h"

#include <algorithm>
#include <cstdlib>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIKitDiagnostics.h"
#include "Platform/UI/UIWindow.h"

namespace {

// Turns of a headless run at most: work that keeps queueing more work never
// becomes idle.
constexpr int kMaxHeadlessTurns = 100000;

}  // namespace

int UIApplicationMain(int /*argc*/, char** /*argv*/, std::optional<std::string> principalClassName,
                      std::optional<std::string> delegateClassName,
                      const UIApplicationRunOptions& options) {
  const auto application = UIApplication::shared();
  return application->run(principalClassName, delegateClassName, options);
}

int UIApplicationMain(int argc, char** argv, std::optional<std::string> principalClassName,
                      std::optional<std::string> delegateClassName) {
  return UIApplicationMain(argc, argv, std::move(principalClassName), std::move(delegateClassName),
                           UIApplicationRunOptions{});
}

int UIApplication::run(const std::optional<std::string>& principalClassName,
                       const std::optional<std::string>& delegateClassName,
                       const UIApplicationRunOptions& options) {
  if (running_) {
    UIKitDiagnostics::report("UIApplicationMain called while the application runs");
    return EXIT_FAILURE;
  }
  running_ = true;
  terminating_ = false;
  exitCode_ = 0;
  if (principalClassName && *principalClassName != "UIApplication") {
    UIKitDiagnostics::report("UIApplicationMain: no application class named \"" +
                             *principalClassName + "\"; UIApplication runs");
  }

  delegate_ = nullptr;
  if (delegateClassName) {
    delegate_ = UIApplicationDelegateClasses::make(*delegateClassName);
    if (!delegate_) {
      UIKitDiagnostics::report("UIApplicationMain: no application delegate class named \"" +
                               *delegateClassName + "\"; the application runs without one");
    }
  }
  if (const auto delegate = delegate_) delegate->didFinishLaunchingWithOptions(*this, {});

  if (!terminating_) connectWindowScene(options.bundle ? *options.bundle : *Bundle::main());
  runMainLoop(options);
  // The loop can also end by a stop() that did not come from terminate.
  terminate(exitCode_);

  disconnectScenes();
  delegate_ = nullptr;
  running_ = false;
  return exitCode_;
}

void UIApplication::connectWindowScene(const Bundle& bundle) {
  const UISceneSessionRole& role = UISceneSessionRole::windowApplication;
  const auto declared = UISceneConfiguration::declaredIn(bundle, role);
  const auto session = std::make_shared<UISceneSession>(
      role, declared.empty() ? UISceneConfiguration(std::nullopt, role) : declared.front());
  const UISceneConnectionOptions connectionOptions;

  const auto delegate = delegate_;
  UISceneConfiguration configuration =
      delegate ? delegate->configurationForConnecting(*this, *session, connectionOptions)
               : session->configuration();
  if (!configuration.delegateClassName && configuration.name()) {
    for (const auto& entry : UISceneConfiguration::declaredIn(bundle, configuration.role())) {
      if (entry.name() == configuration.name()) {
        configuration.delegateClassName = entry.delegateClassName;
        break;
      }
    }
  }
  session->configuration_ = configuration;

  std::shared_ptr<UISceneDelegate> sceneDelegate;
  if (const auto& className = configuration.delegateClassName) {
    sceneDelegate = UISceneDelegateClasses::make(*className);
    if (!sceneDelegate) {
      UIKitDiagnostics::report("UIApplicationMain: no scene delegate class named \"" + *className +
                               "\"; the scene connects without one");
    }
  }

  const auto scene = std::make_shared<UIWindowScene>(session, connectionOptions);
  scene->setDelegate(sceneDelegate);
  session->scene_ = scene;
  scenes_.push_back(scene);

  if (sceneDelegate) sceneDelegate->willConnectTo(*scene, *session, connectionOptions);
  if (terminating_) return;
  scene->activationState_ = UISceneActivationState::foregroundInactive;
  if (sceneDelegate) sceneDelegate->sceneWillEnterForeground(*scene);
  if (terminating_) return;
  scene->activationState_ = UISceneActivationState::foregroundActive;
  if (sceneDelegate) sceneDelegate->sceneDidBecomeActive(*scene);
  if (terminating_) return;
  if (delegate) delegate->applicationDidBecomeActive(*this);
}

void UIApplication::runMainLoop(const UIApplicationRunOptions& options) {
  if (terminating_) return;
  if (!options.runUntilIdle) {
    runningMainLoop_ = true;
    RunLoop::main().run();
    runningMainLoop_ = false;
    return;
  }
  for (int turns = 0; !terminating_ && turns < kMaxHeadlessTurns; ++turns) {
    if (!RunLoop::main().runOneTurn()) break;
  }
  if (!terminating_ && options.whenIdle) options.whenIdle();
}

void UIApplication::requestSceneSessionDestruction(const UISceneSession& session) {
  const auto found = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& scene) {
    return scene->session().get() == &session;
  });
  if (found == scenes_.end()) return;
  const std::shared_ptr<UIScene> scene = *found;
  const auto delegate = scene->delegate();
  // The application follows its last scene into the background.
  const auto appDelegate = scenes_.size() == 1 ? delegate_ : nullptr;
  if (scene->activationState_ == UISceneActivationState::foregroundActive) {
    if (delegate) delegate->sceneWillResignActive(*scene);
    if (appDelegate) appDelegate->applicationWillResignActive(*this);
    scene->activationState_ = UISceneActivationState::foregroundInactive;
  }
  if (scene->activationState_ == UISceneActivationState::foregroundInactive) {
    if (delegate) delegate->sceneDidEnterBackground(*scene);
    if (appDelegate) appDelegate->applicationDidEnterBackground(*this);
    scene->activationState_ = UISceneActivationState::background;
  }
  // A delegate may have closed it meanwhile.
  const auto still = std::find(scenes_.begin(), scenes_.end(), scene);
  if (still == scenes_.end()) return;
  scenes_.erase(still);
  scene->activationState_ = UISceneActivationState::unattached;
  if (delegate) delegate->sceneDidDisconnect(*scene);
  if (scenes_.empty()) terminate(0);
}

void UIApplication::disconnectScenes() {
  const auto scenes = std::move(scenes_);
  scenes_.clear();
  for (const auto& scene : scenes) {
    scene->activationState_ = UISceneActivationState::unattached;
    if (const auto delegate = scene->delegate()) delegate->sceneDidDisconnect(*scene);
  }
}

bool writeKeyWindowPNG(const std::string& path, std::string* error) {
  UIWindow* window = UIApplication::shared()->keyWindow();
  if (!window) {
    if (error) *error = "there is no key window";
    return false;
  }
  const auto keepAlive = window->weak_from_this().lock();
  return ViewRenderer::writePNG(*window, path, 0, error);
}
