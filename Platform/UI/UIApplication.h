#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/URL.h"
#include "Platform/UI/UIDevice.h"
#include "Platform/UI/UIResponder.h"

class Bundle;
class URLOpener;
class UIApplicationDelegate;
class UIScene;
class UISceneSession;
class UIWindow;
struct UIApplicationRunOptions;
enum class UIStatusBarStyle;

// The running app: its delegate and scenes, its windows, the key window, the
// hand-over of URLs to other apps and the sending of actions along the
// responder chain. One instance, `UIApplication::shared()`, used on the main
// thread. UIApplicationMain (UIApplicationMain.h) runs it.
class UIApplication : public UIResponder {
 public:
  // The URL of the app's own page in the system settings.
  static constexpr std::string_view openSettingsURLString = "app-settings:";
  // What the app was launched for (none here: the app is always launched
  // plainly).
  using LaunchOptions = std::map<std::string, std::string>;

  static const std::shared_ptr<UIApplication>& shared();

  // The delegate UIApplicationMain made, while it runs; the application holds it.
  const std::shared_ptr<UIApplicationDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::shared_ptr<UIApplicationDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  // The scenes connected now, oldest first.
  const std::vector<std::shared_ptr<UIScene>>& connectedScenes() const { return scenes_; }

  // The orientations the window may take: the delegate's answer, else all
  // but upside down.
  UIInterfaceOrientationMask supportedInterfaceOrientations(UIWindow* window);

  // Ends the app that UIApplicationMain runs: tells the delegate
  // (applicationWillTerminate), stops the main run loop after its current
  // turn and makes UIApplicationMain return `exitCode`. Only the first call
  // counts; outside UIApplicationMain it does nothing.
  void terminate(int exitCode = 0);

  // Closes the session's scene as the user closing its window does: the
  // scene resigns active and enters the background (its delegate hears
  // sceneWillResignActive and sceneDidEnterBackground), then disconnects
  // (sceneDidDisconnect) and is released. When no scene is left, the app
  // terminates with code 0 (the application delegate hears it resign active
  // and enter the background with its last scene). A session without a
  // connected scene is ignored.
  void requestSceneSessionDestruction(const UISceneSession& session);

  // The window made key last (UIWindow::makeKeyAndVisible), while it exists.
  UIWindow* keyWindow() const;
  // The windows made key and visible so far that still exist, oldest first.
  std::vector<std::shared_ptr<UIWindow>> windows() const;
  // The status-bar style the key window's controllers ask for.
  UIStatusBarStyle statusBarStyle() const;

  // Whether an installed app takes the URL, and the hand-over itself: the
  // completion (if any) runs later on the main queue with whether an app took
  // it. Both go through the URL opener the program gives (the desktop's
  // handlers in the app, a recording one in tests); without one no app takes
  // any URL.
  bool canOpenURL(const URL& url) const;
  void open(const URL& url, const std::map<std::string, std::string>& options = {},
            std::function<void(bool)> completion = nullptr);
  const std::shared_ptr<URLOpener>& urlOpener() const { return opener_; }
  // None takes the opener away.
  void setURLOpener(std::shared_ptr<URLOpener> opener);

  // Sends an action along the responder chain: to `target`, or with none to
  // the key window's first responder; the first responder in the chain from
  // there that takes it (`deliver` answers true) handles it. True when one did.
  bool sendAction(const std::function<bool(UIResponder&)>& deliver, UIResponder* target = nullptr);
  // The same for a member function: the first responder in the chain of the
  // action's class runs it.
  template <class R, class Result>
  bool sendAction(Result (R::*action)(), UIResponder* target = nullptr) {
    return sendAction(
        [action](UIResponder& responder) {
          auto* typed = dynamic_cast<R*>(&responder);
          if (!typed) return false;
          (typed->*action)();
          return true;
        },
        target);
  }

  UIApplication();
  ~UIApplication() override;

 private:
  friend class UIWindow;
  friend int UIApplicationMain(int argc, char** argv, std::optional<std::string> principalClassName,
                               std::optional<std::string> delegateClassName,
                               const UIApplicationRunOptions& options);
  void registerWindow(const std::shared_ptr<UIWindow>& window);

  // UIApplicationMain's work: launch, connect the window scene, run the main
  // loop, then disconnect. Answers the exit code.
  int run(const std::optional<std::string>& principalClassName,
          const std::optional<std::string>& delegateClassName,
          const UIApplicationRunOptions& options);
  void connectWindowScene(const Bundle& bundle);
  void runMainLoop(const UIApplicationRunOptions& options);
  void disconnectScenes();

  std::shared_ptr<URLOpener> opener_;
  std::vector<std::weak_ptr<NSObject>> windows_;
  std::shared_ptr<UIApplicationDelegate> delegate_;
  std::vector<std::shared_ptr<UIScene>> scenes_;
  // UIApplicationMain is running; RunLoop::main().run() is running in it.
  bool running_ = false;
  bool runningMainLoop_ = false;
  bool terminating_ = false;
  int exitCode_ = 0;
};
