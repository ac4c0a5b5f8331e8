#pragma once

#include <string>

#include "Platform/UI/UIApplicationDelegate.h"
#include "Platform/UI/UIResponder.h"

// The application's delegate: at launch it starts the monitoring agent and
// sets the app-wide bar appearance (again each time the app becomes
// active); the app runs in portrait, and every scene connects with the
// "Default Configuration".
class AppDelegate : public UIResponder, public UIApplicationDelegate {
  UI_TYPE_NAME(AppDelegate)

 public:
  // The monitoring agent starts with the token of the build environment.
  AppDelegate();
  // With a token of the caller's.
  explicit AppDelegate(std::string monitoringToken);

  bool didFinishLaunchingWithOptions(UIApplication& application,
                                     const LaunchOptions& launchOptions) override;
  UISceneConfiguration configurationForConnecting(UIApplication& application,
                                                  UISceneSession& connectingSceneSession,
                                                  const UISceneConnectionOptions& options) override;
  UIInterfaceOrientationMask supportedInterfaceOrientationsFor(UIApplication& application,
                                                               UIWindow* window) override;
  void applicationDidBecomeActive(UIApplication& application) override;
  bool willContinueUserActivityWithType(UIApplication& application,
                                        const std::string& userActivityType) override;

 private:
  std::string monitoringToken_;

  // Transparent navigation bars; opaque tab bars in the primary background.
  static void configureNavigationBars();
};
