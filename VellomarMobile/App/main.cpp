// The `vellomar` program: reads its options, then runs the app on the
// platform's application loop with AppDelegate and SceneDelegate.

#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Services/URLOpener.h"
#include "Platform/UI/UIApplicationMain.h"
#include "VellomarMobile/App/AppOptions.h"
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
  if (!options.headless) {
    std::cerr << "vellomar: there is no desktop window yet; run it with --headless "
                 "(and --screenshot FILE to see its window)\n";
    return 2;
  }
  applySettings(options);

  auto token = options.monitoringToken;
  UIApplicationDelegateClasses::registerClass(NSStringFromClass<AppDelegate>(), [token] {
    return token ? std::make_shared<AppDelegate>(*token) : std::make_shared<AppDelegate>();
  });
  UISceneDelegateClasses::registerClass<SceneDelegate>();
  // URLs the app hands over go to the desktop's handlers.
  UIApplication::shared()->setURLOpener(std::make_shared<XdgURLOpener>());

  UIApplicationRunOptions run;
  run.runUntilIdle = true;
  run.whenIdle = [screenshot = options.screenshot] {
    if (!screenshot) return;
    std::string error;
    if (writeKeyWindowPNG(*screenshot, &error)) {
      std::cout << "vellomar: wrote the window to " << *screenshot << std::endl;
    } else {
      std::cerr << "vellomar: cannot write the window: " << error << std::endl;
      UIApplication::shared()->terminate(1);
    }
  };
  return UIApplicationMain(argc, argv, std::nullopt, delegateClassName(), run);
}
