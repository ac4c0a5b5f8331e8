// The `vellomar` program: reads its options, then runs the app on the
// platform's application loop with AppDelegate and SceneDelegate, in a
// desktop window when there is a display, else headless.

#include <filesystem>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Services/URLOpener.h"
#include "Platform/UI/UIApplicationMain.h"
#include "Platform/Window/DesktopWindowHost.h"
#include "VellomarMobile/App/AppOptions.h"
#include "VellomarMobile/App/CalendarSample.h"
#include "VellomarMobile/App/HomeMenusSample.h"
#include "VellomarMobile/App/InterviewsSample.h"
#include "VellomarMobile/App/PagedScreenSample.h"
#include "VellomarMobile/App/SelectorSample.h"
#include "VellomarMobile/App/SettingsSample.h"
#include "VellomarMobile/App/TaskEntrySample.h"
#include "VellomarMobile/App/WindowTestSample.h"
#include "VellomarMobile/Application/AppDelegate.h"
#include "VellomarMobile/Application/SceneDelegate.h"
#include "VellomarMobile/Networking/APISettings.h"

namespace {

// No application delegate when the process hosts the platform's test
// framework; AppDelegate otherwise.
std::optional<std::string> delegateClassName() {
  if (NSClassFromString("XCTestCase")) return std::nullopt;
  return NSStringFromClass<AppDelegate>();
}

void applySettings(const AppOptions& options) {
  APISettings settings = APISettings::current();
  if (options.apiHost) settings.host = *options.apiHost;
  if (options.caFile) settings.trustedCertificatesFile = *options.caFile;
  if (options.webApplicationURL) settings.webApplicationURL = *options.webApplicationURL;
  APISettings::setCurrent(settings);
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = AppOptions::parse(std::vector<std::string>(argv, argv + argc));
  if (auto* failure = std::get_if<std::string>(&parsed)) {
    std::cerr << "vellomar: " << *failure << "\n\n" << AppOptions::usage();
    return 2;
  }
  const auto options = std::get<AppOptions>(parsed);
  if (options.help) {
    std::cout << AppOptions::usage();
    return 0;
  }
  applySettings(options);

  auto token = options.monitoringToken;
  UIApplicationDelegateClasses::registerClass(NSStringFromClass<AppDelegate>(), [token] {
    return token ? std::make_shared<AppDelegate>(*token) : std::make_shared<AppDelegate>();
  });
  UISceneDelegateClasses::registerClass<SceneDelegate>();
  // URLs the app hands over go to the desktop's handlers.
  UIApplication::shared()->setURLOpener(std::make_shared<XdgURLOpener>());
  std::optional<std::string> appDelegate = delegateClassName();
  if (options.sample == "window-test") appDelegate = WindowTestSample::registerClasses();
  if (options.sample == "selector") appDelegate = SelectorSample::registerClasses();
  if (options.sample == "paged-screen") appDelegate = PagedScreenSample::registerClasses();
  if (options.sample == "settings") appDelegate = SettingsSample::registerClasses();
  if (options.sample == "interviews") appDelegate = InterviewsSample::registerClasses();
  if (options.sample == "calendar") appDelegate = CalendarSample::registerClasses();
  if (options.sample == "task-entry") appDelegate = TaskEntrySample::registerClasses();
  if (options.sample == "action-menu") appDelegate = HomeMenusSample::registerActionMenuClasses();
  if (options.sample == "popup-menu") appDelegate = HomeMenusSample::registerPopupMenuClasses();

  const auto writeScreenshot = [screenshot = options.screenshot] {
    if (!screenshot) return;
    std::string error;
    if (writeKeyWindowPNG(*screenshot, &error)) {
      std::cout << "vellomar: wrote the window to " << *screenshot << std::endl;
    } else {
      std::cerr << "vellomar: cannot write the window: " << error << std::endl;
      UIApplication::shared()->terminate(1);
    }
  };

  if (options.opensWindow(AppOptions::displayAvailable())) {
    std::string error;
    auto host = DesktopWindowHost::open({.scale = CGFloat(options.scale.value_or(0))}, &error);
    if (!host) {
      std::cerr << "vellomar: " << error << " (--headless runs the app without a window)\n";
      return 1;
    }
    host->setWhenFirstIdle(writeScreenshot);
    if (options.inspect) {
      std::error_code failed;
      std::filesystem::create_directories(*options.inspect, failed);
      if (failed) {
        std::cerr << "vellomar: cannot make " << *options.inspect << ": " << failed.message()
                  << "\n";
        return 1;
      }
      host->inspectInto(*options.inspect);
    }
    host->attach();
    const int code = UIApplicationMain(argc, argv, std::nullopt, appDelegate);
    host->detach();
    return code;
  }

  UIApplicationRunOptions run;
  run.runUntilIdle = true;
  run.whenIdle = writeScreenshot;
  return UIApplicationMain(argc, argv, std::nullopt, appDelegate, run);
}
