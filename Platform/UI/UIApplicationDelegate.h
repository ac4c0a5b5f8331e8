#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/Data.h"
#include "Platform/UI/UIApplication.h"
#include "Platform/UI/UIDevice.h"
#include "Platform/UI/UIScene.h"

// The callbacks of the app's life, made from the class named to
// UIApplicationMain. Every one has the platform's default answer or does
// nothing unless overridden.
class UIApplicationDelegate {
 public:
  using LaunchOptions = UIApplication::LaunchOptions;

  virtual ~UIApplicationDelegate() = default;

  // Launch is done, before any scene connects. The answer is not used.
  virtual bool didFinishLaunchingWithOptions(UIApplication& /*application*/,
                                             const LaunchOptions& /*launchOptions*/) {
    return true;
  }

  // The configuration a new scene of the session is made with; by default
  // the session's own (the first the bundle declares for its role).
  virtual UISceneConfiguration configurationForConnecting(
      UIApplication& /*application*/, UISceneSession& connectingSceneSession,
      const UISceneConnectionOptions& /*options*/) {
    return connectingSceneSession.configuration();
  }
  // Sessions the user closed while the app was not running.
  virtual void didDiscardSceneSessions(
      UIApplication& /*application*/,
      const std::vector<std::shared_ptr<UISceneSession>>& /*sceneSessions*/) {}

  // The orientations the window may take; by default all but upside down.
  virtual UIInterfaceOrientationMask supportedInterfaceOrientationsFor(
      UIApplication& /*application*/, UIWindow* /*window*/) {
    return UIInterfaceOrientationMask::allButUpsideDown;
  }

  virtual void applicationDidBecomeActive(UIApplication& /*application*/) {}
  virtual void applicationWillResignActive(UIApplication& /*application*/) {}
  virtual void applicationDidEnterBackground(UIApplication& /*application*/) {}
  virtual void applicationWillEnterForeground(UIApplication& /*application*/) {}
  // The app is about to end (UIApplication::terminate).
  virtual void applicationWillTerminate(UIApplication& /*application*/) {}
  // The day changed, or the clock was changed.
  virtual void applicationSignificantTimeChange(UIApplication& /*application*/) {}

  // Whether the app tells the user itself that it continues the activity;
  // by default it does not.
  virtual bool willContinueUserActivityWithType(UIApplication& /*application*/,
                                                const std::string& /*userActivityType*/) {
    return false;
  }
  virtual void didUpdate(UIApplication& /*application*/, const UIUserActivity& /*activity*/) {}
  virtual void didFailToContinueUserActivityWithType(UIApplication& /*application*/,
                                                     const std::string& /*userActivityType*/,
                                                     const std::exception& /*error*/) {}

  virtual void didRegisterForRemoteNotificationsWithDeviceToken(UIApplication& /*application*/,
                                                                const Data& /*deviceToken*/) {}
  virtual void didFailToRegisterForRemoteNotificationsWithError(UIApplication& /*application*/,
                                                                const std::exception& /*error*/) {}
};
