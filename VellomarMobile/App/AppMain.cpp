#include "VellomarMobile/App/AppMain.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>
#include <variant>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/WorkerThreads.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/DateClock.h"
#include "Platform/Foundation/SharedLibrary.h"
#include "Platform/Net/URLSession.h"
#include "Platform/Services/SecretServiceKeychain.h"
#include "Platform/Services/URLOpener.h"
#include "Platform/UI/UIApplicationMain.h"
#include "Platform/UI/UIFont.h"
#include "Platform/WebKit/WKWebView.h"
#include "Platform/Window/DesktopWindowHost.h"
#include "Platform/Window/TerminationSignals.h"
#include "VellomarMobile/App/AppOptions.h"
#include "VellomarMobile/App/ClockControl.h"
#include "VellomarMobile/Application/Shell/AppDelegate.h"
#include "VellomarMobile/Application/Shell/SceneDelegate.h"
#include "VellomarMobile/Configuration/WebViewText.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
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

// The app's first screen chooses between the PIN pad and the sign-in form on
// what the keychain holds: those calls (on the first run, the reset first)
// are made on a worker while the window opens, and the first screen takes
// their answers.
void readAheadFirstScreensKeychain() {
  const auto identifier = Bundle::main()->bundleIdentifier();
  if (!identifier) return;
  const bool firstRun = SettingsController().isFirstRun().value_or(true);
  KeyChainController::readAhead(*identifier, firstRun, std::make_shared<SecretServiceKeychain>(),
                                DispatchQueue::global());
}

int runApp(int argc, char** argv, const AppProgram& program) {
  const std::string usage = AppOptions::usage(program.name, program.samplesUsage);
  auto parsed = AppOptions::parse(std::vector<std::string>(argv, argv + argc), program.sampleNames);
  if (auto* failure = std::get_if<std::string>(&parsed)) {
    std::cerr << program.name << ": " << *failure << "\n\n" << usage;
    return 2;
  }
  const auto options = std::get<AppOptions>(parsed);
  if (options.help) {
    std::cout << usage;
    return 0;
  }
  if (program.samplesOnly && !options.sample) {
    std::cerr << program.name << ": --sample NAME names the sample to show\n\n" << usage;
    return 2;
  }
  // The fonts' configuration is read, and the keychain's service connected,
  // while the app starts.
  UIFont::prepareFonts();
  SecretServiceKeychain::prepare();
  applySettings(options);
  if (options.now) DateClock::startAt(Date::fromTimeIntervalSince1970(*options.now));
  if (options.clockControl) {
    if (auto failure = ClockControl::listen(*options.clockControl)) {
      std::cerr << program.name << ": " << *failure << "\n";
      return 1;
    }
  }

  auto token = options.monitoringToken;
  UIApplicationDelegateClasses::registerClass(NSStringFromClass<AppDelegate>(), [token] {
    return token ? std::make_shared<AppDelegate>(*token) : std::make_shared<AppDelegate>();
  });
  UISceneDelegateClasses::registerClass<SceneDelegate>();
  // URLs the app hands over go to the desktop's handlers, which it learns
  // once the first screen is shown.
  const auto urlOpener = std::make_shared<XdgURLOpener>();
  UIApplication::shared()->setURLOpener(urlOpener);
  // Web views draw HTML with the app's own styled text.
  WKWebViewConfiguration::setDefaultHTMLRenderer(WebViewText::renderedHTML);
  std::optional<std::string> appDelegate = delegateClassName();
  if (options.sample) {
    appDelegate = program.registerSample(*options.sample);
  } else if (appDelegate) {
    readAheadFirstScreensKeychain();
  }

  const auto writeScreenshot = [screenshot = options.screenshot, name = program.name] {
    if (!screenshot) return;
    std::string error;
    if (writeKeyWindowPNG(*screenshot, &error)) {
      std::cout << name << ": wrote the window to " << *screenshot << std::endl;
    } else {
      std::cerr << name << ": cannot write the window: " << error << std::endl;
      UIApplication::shared()->terminate(1);
    }
  };

  if (options.opensWindow(AppOptions::displayAvailable())) {
    std::string error;
    auto host = DesktopWindowHost::open({.scale = CGFloat(options.scale.value_or(0))}, &error);
    if (!host) {
      std::cerr << program.name << ": " << error << " (--headless runs the app without a window)\n";
      return 1;
    }
    // Once the first screen is shown: the network library is loaded in the
    // background, ahead of the first request.
    host->setWhenFirstIdle([writeScreenshot, urlOpener] {
      writeScreenshot();
      urlOpener->queryHandlers();
      URLSession::prepareTransfers();
    });
    if (options.inspect) {
      std::error_code failed;
      std::filesystem::create_directories(*options.inspect, failed);
      if (failed) {
        std::cerr << program.name << ": cannot make " << *options.inspect << ": "
                  << failed.message() << "\n";
        return 1;
      }
      host->inspectInto(*options.inspect);
    }
    host->attach();
    const int code = UIApplicationMain(argc, argv, std::nullopt, appDelegate);
    host->detach();
    return code;
  }

  // Headless, a request to end the program ends the run at its next turn.
  TerminationSignals::handle(
      [](int) { DispatchQueue::main().async([] { UIApplication::shared()->terminate(0); }); });
  UIApplicationRunOptions run;
  run.runUntilIdle = true;
  run.whenIdle = writeScreenshot;
  const int code = UIApplicationMain(argc, argv, std::nullopt, appDelegate, run);
  TerminationSignals::handle(nullptr);
  return code;
}

}  // namespace

int appMain(int argc, char** argv, const AppProgram& program) {
  // A request to end the program (SIGTERM, SIGINT) may come at any moment
  // from the program's start on: it is noted from here on, and acted on once
  // there is a run to end; one that came while the program was loaded was
  // held back by its launcher (launcher.cpp) and is taken here.
  TerminationSignals::holdAt("loaded");
  TerminationSignals::noteFromNowOn();
  TerminationSignals::holdAt("start");
  const int code = runApp(argc, argv, program);
  // Workers may still be loading a library (the network library is loaded
  // once the first screen is shown): the exit's clean-ups wait for them.
  SharedLibrary::endSetUps();
  // And for the blocks the app's last turns left on other queues (a setting
  // or a log line written as the scene ended), so that nothing written is
  // lost and no worker is busy while the exit's clean-ups and checks run;
  // a transfer still under way holds the end up a moment at most.
  const auto until = DispatchTime::now() + SchedulerStride::seconds(2);
  while (OutstandingWork::count() > 0 && DispatchTime::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // And no worker thread ends while they run: an idle one would end a
  // moment later, during the exit's leak check.
  WorkerThreads::stayUntilExit();
  return code;
}
