#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/ClassRegistry.h"
#include "Platform/UI/UIApplication.h"
#include "Platform/UI/UIApplicationDelegate.h"
#include "Platform/UI/UIScene.h"

class Bundle;

// The classes UIApplicationMain and the scene configurations name.
using UIApplicationDelegateClasses = ClassRegistry<UIApplicationDelegate>;
using UISceneDelegateClasses = ClassRegistry<UISceneDelegate>;

// How UIApplicationMain runs the main loop.
struct UIApplicationRunOptions {
  // Headless: turn the main loop only until nothing is due now (no block on
  // the main queue, no timer due), then call `whenIdle` (which writes the key
  // window to a PNG, say) and end as terminate(0) does, unless it or
  // anything before it terminated the app with a code of its own.
  bool runUntilIdle = false;
  std::function<void()> whenIdle = nullptr;
  // The bundle whose Info.json declares the scene configurations; none:
  // Bundle::main().
  std::shared_ptr<Bundle> bundle = nullptr;
};

// Runs the app, in this order:
// 1. makes the application delegate from UIApplicationDelegateClasses (none
//    for no name; an unknown name is reported and the app runs without one)
//    and calls didFinishLaunchingWithOptions;
// 2. makes one session of the role `windowApplication`, whose configuration
//    is the first the bundle declares for the role (else a nameless one);
// 3. asks the delegate for the configuration of the connecting session
//    (configurationForConnecting; without a delegate the session's own) and
//    takes the scene delegate class from it, else from the bundle's
//    configuration of the same name; makes the scene delegate from
//    UISceneDelegateClasses (an unknown name is reported; the scene connects
//    without a delegate);
// 4. makes the UIWindowScene and calls willConnectTo, sceneWillEnterForeground,
//    sceneDidBecomeActive and the application delegate's
//    applicationDidBecomeActive;
// 5. runs the main run loop until UIApplication::shared()->terminate(code);
// 6. disconnects the scenes (sceneDidDisconnect), releases them and the
//    delegate, and answers the code.
// The only application class is UIApplication: any other principal class
// name is reported and UIApplication runs. One UIApplicationMain runs at a
// time; a call made while one runs is reported and answers EXIT_FAILURE.
int UIApplicationMain(int argc, char** argv, std::optional<std::string> principalClassName,
                      std::optional<std::string> delegateClassName,
                      const UIApplicationRunOptions& options);
int UIApplicationMain(int argc, char** argv, std::optional<std::string> principalClassName,
                      std::optional<std::string> delegateClassName);

// Lays out the key window and writes it to a PNG at the main screen's
// scale. False (with the reason in `error`) when there is no key window or
// the file cannot be written.
bool writeKeyWindowPNG(const std::string& path, std::string* error = nullptr);
