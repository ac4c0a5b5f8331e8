#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/URL.h"
#include "Platform/UI/UIDevice.h"
#include "Platform/UI/UIResponder.h"

class Bundle;
class UIApplication;
class UIScene;
class UISceneDelegate;
class UIScreen;
class UIWindow;
class UIWindowScene;

// What kind of scene a session makes, by the platform's raw text.
struct UISceneSessionRole {
  std::string rawValue;

  // The app's own window on the device's screen (a UIWindowScene).
  static const UISceneSessionRole windowApplication;

  friend bool operator==(const UISceneSessionRole&, const UISceneSessionRole&) = default;
};

inline const UISceneSessionRole UISceneSessionRole::windowApplication{
    "UIWindowSceneSessionRoleApplication"};

// How a scene of a session is made: the configuration's name (as the bundle
// declares it), the role, and the class of the scene's delegate.
class UISceneConfiguration {
 public:
  UISceneConfiguration(std::optional<std::string> name, UISceneSessionRole role)
      : name_(std::move(name)), role_(std::move(role)) {}

  const std::optional<std::string>& name() const { return name_; }
  const UISceneSessionRole& role() const { return role_; }

  // The registered name of the scene delegate's class (UISceneDelegateClasses).
  // None: the class the bundle declares for a configuration of the same name.
  std::optional<std::string> delegateClassName;

  // The configurations the bundle's Info.json declares for the role, in order:
  //
  //   "UIApplicationSceneManifest": {"UISceneConfigurations": {
  //     "UIWindowSceneSessionRoleApplication": [{
  //       "UISceneConfigurationName": "Default Configuration",
  //       "UISceneDelegateClassName": "SceneDelegate"}]}}
  //
  // Entries that are not objects are skipped; a key whose value is not a
  // text counts as missing.
  static std::vector<UISceneConfiguration> declaredIn(const Bundle& bundle,
                                                      const UISceneSessionRole& role);

  friend bool operator==(const UISceneConfiguration&, const UISceneConfiguration&) = default;

 private:
  std::optional<std::string> name_;
  UISceneSessionRole role_;
};

// The options a scene is connected with. Nothing is handed to a scene at
// launch here (no URLs, no user activities, no quick actions).
struct UISceneConnectionOptions {};

// Work the user began that the app may continue (hand-off, a web page).
struct UIUserActivity {
  std::string activityType;
  std::optional<std::string> title = std::nullopt;
  std::optional<URL> webpageURL = std::nullopt;

  // "<UIUserActivity: activityType = com.example.browse>"
  std::string description() const;
};

// A URL handed to the app to open, with where it came from.
struct UISceneOpenURLOptions {
  std::optional<std::string> sourceApplication = std::nullopt;
  bool openInPlace = false;
};

struct UIOpenURLContext {
  URL url;
  UISceneOpenURLOptions options;
};

// A home-screen quick action.
struct UIApplicationShortcutItem {
  std::string type;
  std::string localizedTitle;
  std::optional<std::string> localizedSubtitle = std::nullopt;
};

// The lasting record of a scene: its role and the configuration it was made
// with. The platform makes sessions; a scene keeps its session alive, a
// session refers to its scene weakly.
class UISceneSession : public NSObject {
 public:
  UISceneSession(UISceneSessionRole role, UISceneConfiguration configuration);

  const UISceneSessionRole& role() const { return role_; }
  // The configuration the session's scene was made with: at first the
  // bundle's, then the one the application delegate chose on connecting.
  const UISceneConfiguration& configuration() const { return configuration_; }
  // A text that tells the session apart from every other one (a UUID).
  const std::string& persistentIdentifier() const { return persistentIdentifier_; }
  // The connected scene, while it exists.
  std::shared_ptr<UIScene> scene() const;

 private:
  friend class UIApplication;

  UISceneSessionRole role_;
  UISceneConfiguration configuration_;
  std::string persistentIdentifier_;
  std::weak_ptr<NSObject> scene_;
};

// Where a scene stands in its life: connected scenes are in the foreground
// (inactive while connecting, then active) until they disconnect.
enum class UISceneActivationState { unattached, foregroundActive, foregroundInactive, background };

// One instance of the app's interface. The platform makes scenes when their
// sessions connect, and holds them (UIApplication::connectedScenes) until they
// disconnect; a scene holds its delegate.
class UIScene : public UIResponder {
  UI_TYPE_NAME(UIScene)

 public:
  UIScene(std::shared_ptr<UISceneSession> session, UISceneConnectionOptions options);
  ~UIScene() override;

  const std::shared_ptr<UISceneSession>& session() const { return session_; }
  const std::shared_ptr<UISceneDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::shared_ptr<UISceneDelegate> delegate) { delegate_ = std::move(delegate); }
  UISceneActivationState activationState() const { return activationState_; }

  // "<UIWindowScene: 0x5581...; role = UIWindowSceneSessionRoleApplication;
  // persistentIdentifier = 6F1C...; activationState = UISceneActivationStateForegroundActive>"
  std::string description() const;

 private:
  friend class UIApplication;

  std::shared_ptr<UISceneSession> session_;
  std::shared_ptr<UISceneDelegate> delegate_;
  UISceneActivationState activationState_ = UISceneActivationState::unattached;
};

// A scene that shows windows on the device's screen.
class UIWindowScene : public UIScene {
  UI_TYPE_NAME(UIWindowScene)

 public:
  using UIScene::UIScene;
  ~UIWindowScene() override;

  UIScreen& screen() const;
  // The interface stays upright: the phone app runs in portrait.
  UIInterfaceOrientation interfaceOrientation() const { return UIInterfaceOrientation::portrait; }
  // The windows made for this scene (UIWindow(scene)) that exist, oldest first.
  std::vector<std::shared_ptr<UIWindow>> windows() const;
  // The scene's window that is the key window, if any.
  UIWindow* keyWindow() const;

 private:
  friend class UIWindow;
  std::vector<UIWindow*> windows_;
};

// The callbacks of a scene's life. Every one does nothing unless overridden.
class UISceneDelegate {
 public:
  virtual ~UISceneDelegate() = default;

  // The scene is being added to the app: make its window here.
  virtual void willConnectTo(UIScene& /*scene*/, UISceneSession& /*session*/,
                             const UISceneConnectionOptions& /*options*/) {}
  virtual void sceneDidDisconnect(UIScene& /*scene*/) {}
  virtual void sceneDidBecomeActive(UIScene& /*scene*/) {}
  virtual void sceneWillResignActive(UIScene& /*scene*/) {}
  virtual void sceneWillEnterForeground(UIScene& /*scene*/) {}
  virtual void sceneDidEnterBackground(UIScene& /*scene*/) {}

  virtual void openURLContexts(UIScene& /*scene*/,
                               const std::vector<UIOpenURLContext>& /*contexts*/) {}

  virtual void willContinueUserActivityWithType(UIScene& /*scene*/,
                                                const std::string& /*activityType*/) {}
  // The platform's scene(_:continue:).
  virtual void continueUserActivity(UIScene& /*scene*/, const UIUserActivity& /*activity*/) {}
  virtual void didUpdate(UIScene& /*scene*/, const UIUserActivity& /*activity*/) {}
  virtual void didFailToContinueUserActivityWithType(UIScene& /*scene*/,
                                                     const std::string& /*activityType*/,
                                                     const std::exception& /*error*/) {}
};

// The delegate of a window scene, which holds the scene's window.
class UIWindowSceneDelegate : public UISceneDelegate {
 public:
  virtual std::shared_ptr<UIWindow> window() const { return window_; }
  virtual void setWindow(std::shared_ptr<UIWindow> window) { window_ = std::move(window); }

  // A quick action chosen on the home screen; the completion says whether it
  // was handled (by default it was not).
  virtual void performActionFor(UIWindowScene& /*windowScene*/,
                                const UIApplicationShortcutItem& /*shortcutItem*/,
                                std::function<void(bool)> completionHandler) {
    if (completionHandler) completionHandler(false);
  }
  // The scene's interface turned (or its size changed).
  virtual void didUpdateInterfaceOrientation(
      UIWindowScene& /*windowScene*/, UIInterfaceOrientation /*previousInterfaceOrientation*/) {}

 private:
  std::shared_ptr<UIWindow> window_;
};
