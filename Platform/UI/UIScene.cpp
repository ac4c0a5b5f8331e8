/*
 * Reads scene configurations from the bundle's manifest, links sessions with their scenes, and
 * finds the windows of a window scene. A scene owns its session while the session points back
 * weakly, so neither keeps the other alive in a cycle. A window scene holds raw window pointers:
 * it locks each window before handing it out, and its destructor clears the windows' pointers back
 * to it.
 */
#include "Platform/UI/UIScene.h"

#include <algorithm>
#include <sstream>

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/UUID.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIWindow.h"

namespace {

std::optional<std::string> textAt(const JSON& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

std::string_view activationStateName(UISceneActivationState state) {
  switch (state) {
    case UISceneActivationState::unattached:
      return "UISceneActivationStateUnattached";
    case UISceneActivationState::foregroundActive:
      return "UISceneActivationStateForegroundActive";
    case UISceneActivationState::foregroundInactive:
      return "UISceneActivationStateForegroundInactive";
    case UISceneActivationState::background:
      return "UISceneActivationStateBackground";
  }
  // Reached only by a value outside the enumerators, as the switch returns for each of them.
  return "UISceneActivationStateUnattached";
}

}  // namespace

// MARK: Configuration

std::vector<UISceneConfiguration> UISceneConfiguration::declaredIn(const Bundle& bundle,
                                                                   const UISceneSessionRole& role) {
  std::vector<UISceneConfiguration> configurations;
  const auto manifest = bundle.objectForInfoDictionaryKey("UIApplicationSceneManifest");
  // A missing or wrongly typed level, here or further down, gives an empty list and no error.
  if (!manifest || !manifest->is_object()) return configurations;
  const auto byRole = manifest->find("UISceneConfigurations");
  if (byRole == manifest->end() || !byRole->is_object()) return configurations;
  const auto entries = byRole->find(role.rawValue);
  if (entries == byRole->end() || !entries->is_array()) return configurations;
  for (const auto& entry : *entries) {
    if (!entry.is_object()) continue;
    UISceneConfiguration configuration(textAt(entry, "UISceneConfigurationName"), role);
    configuration.delegateClassName = textAt(entry, "UISceneDelegateClassName");
    configurations.push_back(std::move(configuration));
  }
  return configurations;
}

// MARK: User activity

std::string UIUserActivity::description() const {
  return "<UIUserActivity: activityType = " + activityType + ">";
}

// MARK: Session

UISceneSession::UISceneSession(UISceneSessionRole role, UISceneConfiguration configuration)
    : role_(std::move(role)),
      configuration_(std::move(configuration)),
      persistentIdentifier_(UUID().uuidString()) {}

std::shared_ptr<UIScene> UISceneSession::scene() const {
  // The weak pointer is to NSObject, so the cast goes down in two steps, through UIResponder. An
  // expired pointer locks to null, and the casts keep it null.
  return std::static_pointer_cast<UIScene>(std::static_pointer_cast<UIResponder>(scene_.lock()));
}

// MARK: Scene

UIScene::UIScene(std::shared_ptr<UISceneSession> session, UISceneConnectionOptions)
    : session_(std::move(session)) {}

UIScene::~UIScene() = default;

std::string UIScene::description() const {
  std::ostringstream text;
  text << "<" << typeName() << ": " << static_cast<const void*>(this);
  // The constructor takes a null session as it is, so the role and identifier are left out in that
  // case.
  if (session_) {
    text << "; role = " << session_->role().rawValue
         << "; persistentIdentifier = " << session_->persistentIdentifier();
  }
  text << "; activationState = " << activationStateName(activationState_) << ">";
  return text.str();
}

// MARK: Window scene

UIWindowScene::~UIWindowScene() {
  // A window may outlive its scene, and its pointer back would then dangle.
  for (UIWindow* window : windows_) window->windowScene_ = nullptr;
}

UIScreen& UIWindowScene::screen() const {
  return UIScreen::main();
}

std::vector<std::shared_ptr<UIWindow>> UIWindowScene::windows() const {
  std::vector<std::shared_ptr<UIWindow>> result;
  for (UIWindow* window : windows_) {
    // A window that no shared pointer holds locks to null and is left out of the result.
    if (const auto object = window->weak_from_this().lock()) {
      result.push_back(
          std::static_pointer_cast<UIWindow>(std::static_pointer_cast<UIResponder>(object)));
    }
  }
  return result;
}

UIWindow* UIWindowScene::keyWindow() const {
  UIWindow* key = UIWindow::keyWindow();
  // The key window is looked up without regard to the scene, so one that is not among this scene's
  // windows gives null.
  return std::find(windows_.begin(), windows_.end(), key) != windows_.end() ? key : nullptr;
}
