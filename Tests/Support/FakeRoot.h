#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Reactive/Scheduler.h"
#include "Platform/Services/Keychain.h"
#include "Platform/Services/MonitoringAgent.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/API/APIDependencyProtocols.h"
#include "VellomarMobile/Controllers/API/ApolloController.h"
#include "VellomarMobile/Controllers/API/DocumentController.h"
#include "VellomarMobile/Controllers/API/ImageController.h"
#include "VellomarMobile/Controllers/AnalyticsController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/KeyboardController.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/Overlays/ActionSheetController.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Controllers/SettingsController.h"

// Remembers the lines it is asked to write.
class RecordingWriter final : public LogWriter {
 public:
  LogLevel level() const override { return LogLevel::debug; }
  void write(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

// The composition root of the tests below the screens, configured part by
// part: each controller is the one a test put in its member before the first
// read, else a real one made on first read over stand-ins of the machine:
// a keychain in memory, a settings suite in a folder of its own (removed
// with the root), an in-memory monitoring agent, a log kept in `log`, a
// keyboard that counts its dismissals, and the main queue. A part nobody
// asked for is never made (a test can tell a toast was never shown by
// `toasts` staying empty). No view-model builder unless one is set.
//
// The facade, image and document controllers hold the root they are made
// with, as the app's do: `tearDown()` drops them (and so the root) at the
// end of a test that read them. The others keep the root weakly.
class FakeRoot : public HasActionSheetController,
                 public HasAnalyticsController,
                 public HasAPIController,
                 public HasApolloController,
                 public HasDateController,
                 public HasDocumentController,
                 public HasImageController,
                 public HasKeyboardController,
                 public HasKeyChainController,
                 public HasLoggingController,
                 public HasSelectorController,
                 public HasSettingsController,
                 public HasToastController,
                 public HasViewModelBuilder,
                 public HasViewModelQueue,
                 public std::enable_shared_from_this<FakeRoot> {
 public:
  // `name` names the settings folder (the test's name, say).
  explicit FakeRoot(std::string name = "root") : name_(std::move(name)) {}
  ~FakeRoot() override {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  FakeRoot(const FakeRoot&) = delete;
  FakeRoot& operator=(const FakeRoot&) = delete;

  std::shared_ptr<ActionSheetController> actionSheetController() override {
    if (!actionSheets) actionSheets = std::make_shared<ActionSheetController>(shared_from_this());
    return actionSheets;
  }
  std::shared_ptr<AnalyticsController> analyticsController() override {
    if (!analytics) analytics = std::make_shared<AnalyticsController>([] { return false; }, agent);
    return analytics;
  }
  std::shared_ptr<APIController> apiController() override {
    if (!api) api = std::make_shared<APIController>(shared_from_this());
    return api;
  }
  std::shared_ptr<ApolloController> apolloController() override {
    if (!apollo) apollo = std::make_shared<ApolloController>();
    return apollo;
  }
  std::shared_ptr<DateController> dateController() override {
    if (!dates) dates = std::make_shared<DateController>();
    return dates;
  }
  std::shared_ptr<DocumentController> documentController() override {
    if (!documents) documents = std::make_shared<DocumentController>(shared_from_this());
    return documents;
  }
  std::shared_ptr<ImageController> imageController() override {
    if (!images) images = std::make_shared<ImageController>(shared_from_this());
    return images;
  }
  std::shared_ptr<KeyboardController> keyboardController() override {
    if (!keyboard) {
      keyboard = std::make_shared<KeyboardController>(
          AnyScheduler::immediate(), [this] { ++resignedFirstResponder; },
          NotificationCenter::make());
    }
    return keyboard;
  }
  std::shared_ptr<KeyChainController> keyChainController() override {
    if (!keyChain) keyChain = std::make_shared<KeyChainController>("vellomar.tests", keychain);
    return keyChain;
  }
  std::shared_ptr<LoggingController> loggingController() override {
    if (!logging) {
      logging = std::make_shared<LoggingController>();
      logging->addLogger(log);
    }
    return logging;
  }
  std::shared_ptr<SelectorController> selectorController() override {
    if (!selector) selector = std::make_shared<SelectorController>(shared_from_this());
    return selector;
  }
  std::shared_ptr<SettingsController> settingsController() override {
    if (!settings) {
      static std::atomic<int> made{0};
      folder_ =
          std::filesystem::temp_directory_path() / ("vellomar-tests-" + std::to_string(getpid()) +
                                                    "-" + std::to_string(++made) + "-" + name_);
      std::filesystem::create_directories(folder_);
      settings = std::make_shared<SettingsController>(
          std::make_shared<UserDefaults>("VellomarMobile", folder_ / "VellomarMobile.json"));
    }
    return settings;
  }
  std::shared_ptr<ToastController> toastController() override {
    if (!toasts) toasts = std::make_shared<ToastController>(shared_from_this());
    return toasts;
  }
  std::shared_ptr<ViewModelBuilder> viewModelBuilder() override { return viewModels; }
  AnySchedulerOf<DispatchQueue> viewModelQueue() override { return queue; }

  // Drops the parts that hold the root.
  void tearDown() {
    api.reset();
    documents.reset();
    images.reset();
  }

  // The parts: empty until read, unless a test put its own in place.
  std::shared_ptr<ActionSheetController> actionSheets;
  std::shared_ptr<AnalyticsController> analytics;
  std::shared_ptr<APIController> api;
  std::shared_ptr<ApolloController> apollo;
  std::shared_ptr<DateController> dates;
  std::shared_ptr<DocumentController> documents;
  std::shared_ptr<ImageController> images;
  std::shared_ptr<KeyboardController> keyboard;
  std::shared_ptr<KeyChainController> keyChain;
  std::shared_ptr<LoggingController> logging;
  std::shared_ptr<SelectorController> selector;
  std::shared_ptr<SettingsController> settings;
  std::shared_ptr<ToastController> toasts;
  std::shared_ptr<ViewModelBuilder> viewModels;
  AnySchedulerOf<DispatchQueue> queue = AnyScheduler::main();

  // What the parts made here are made over.
  std::shared_ptr<InMemoryKeychain> keychain = std::make_shared<InMemoryKeychain>();
  std::shared_ptr<InMemoryMonitoringAgent> agent = std::make_shared<InMemoryMonitoringAgent>();
  std::shared_ptr<RecordingWriter> log = std::make_shared<RecordingWriter>();
  int resignedFirstResponder = 0;

 private:
  std::string name_;
  std::filesystem::path folder_;
};
