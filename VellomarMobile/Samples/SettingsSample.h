#pragma once

#include <functional>
#include <memory>
#include <string>

class UIViewController;

// The sample `vellomar-samples --sample settings` shows in place of the app: the
// app's root view controller and root flow on a design-time composition
// root, signed in as the sample user with the PIN 1234 stored, showing the
// settings screen in a navigation controller where the home screen would
// be. Its PIN settings, PIN pad, selector and action sheets, logout (back
// to the signed-out PIN pad, whose correct PIN returns to the settings) are
// the app's own; every mail, call and review link counts as openable and is
// told instead of handed over. It reaches no service.
//
// What happens is told through `report`, one line each: "showing NAME"
// (the root's screen, or the screen on top of the settings' navigation:
// SettingsViewController, PinSettingsViewController, PinPadViewController,
// UserLoginViewController), "pad STATE" (the root's PIN pad: loggedIn or
// loggedOut), "hideDashboard VALUE" and "biometrics VALUE" (the settings
// stored on each change), "pin changed" (a new PIN was stored; the PIN
// itself is never told), "signed in" and "signed out" (the facade's user),
// "opened URL".
namespace SettingsSample {

using Report = std::function<void(const std::string& line)>;

std::shared_ptr<UIViewController> makeRootViewController(Report report);

// Registers the sample's application and scene delegates and answers the
// application delegate's name.
std::string registerClasses();

}  // namespace SettingsSample
