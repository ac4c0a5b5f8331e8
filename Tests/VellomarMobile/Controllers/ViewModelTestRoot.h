/*
 * Supplies view-model tests with one object that implements the Has... interfaces they need and
 * hands out real controllers. Controllers that need no root are built with the members, settings
 * is built in the constructor on a file in a temporary folder, and those that need the root are
 * built when first asked for. What the code under test does can be read back from log, agent and
 * resignedFirstResponder. The root must be owned by a shared_ptr before an accessor that creates
 * such a controller is called.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Services/MonitoringAgent.h"
#include "VellomarMobile/Controllers/AnalyticsController.h"
#include "VellomarMobile/Controllers/KeyboardController.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/Overlays/ActionSheetController.h"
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

// A composition root for view-model tests: real controllers over a settings
// suite of its own, an in-memory monitoring agent and the main queue.
class TestRoot : public HasActionSheetController,
                 public HasAnalyticsController,
                 public HasKeyboardController,
                 public HasLoggingController,
                 public HasSelectorController,
                 public HasSettingsController,
                 public HasToastController,
                 public HasViewModelBuilder,
                 public HasViewModelQueue,
                 public HasDateController,
                 public std::enable_shared_from_this<TestRoot> {
 public:
  // The folder name joins the process id and the given name, so test programs running side by side
  // keep apart. Two roots alive in one process need different names, or they would share a folder
  // and the first to go would delete it.
  explicit TestRoot(const std::string& name)
      : folder_(std::filesystem::temp_directory_path() /
                ("vellomar-application-" + std::to_string(getpid()) + "-" + name)) {
    // The folder is made before the settings store is given a file inside it.
    std::filesystem::create_directories(folder_);
    settings = std::make_shared<SettingsController>(
        std::make_shared<UserDefaults>("VellomarMobile", folder_ / "VellomarMobile.json"));
    logging->addLogger(log);
  }
  ~TestRoot() override { std::filesystem::remove_all(folder_); }

  std::shared_ptr<ActionSheetController> actionSheetController() override {
    // Built on first use and not in the constructor, because shared_from_this throws
    // std::bad_weak_ptr until a shared_ptr owns the root. Later calls return the same controller.
    if (!actionSheets) actionSheets = std::make_shared<ActionSheetController>(shared_from_this());
    return actionSheets;
  }
  std::shared_ptr<AnalyticsController> analyticsController() override { return analytics; }
  std::shared_ptr<KeyboardController> keyboardController() override { return keyboard; }
  std::shared_ptr<LoggingController> loggingController() override { return logging; }
  std::shared_ptr<SelectorController> selectorController() override {
    if (!selector) selector = std::make_shared<SelectorController>(shared_from_this());
    return selector;
  }
  std::shared_ptr<SettingsController> settingsController() override { return settings; }
  std::shared_ptr<ToastController> toastController() override {
    if (!toasts) toasts = std::make_shared<ToastController>(shared_from_this());
    return toasts;
  }
  // There is no builder here, and no date controller below: a view model that uses either one
  // needs a different root.
  std::shared_ptr<ViewModelBuilder> viewModelBuilder() override { return nullptr; }
  // Work that a view model schedules goes to the main queue, so a test has to run the main loop
  // before it checks the outcome.
  AnySchedulerOf<DispatchQueue> viewModelQueue() override { return AnyScheduler::main(); }
  std::shared_ptr<DateController> dateController() override { return nullptr; }

  // Declared before analytics, whose initialiser takes it; the same order rule holds for the
  // counter and keyboard below.
  std::shared_ptr<InMemoryMonitoringAgent> agent = std::make_shared<InMemoryMonitoringAgent>();
  std::shared_ptr<AnalyticsController> analytics =
      std::make_shared<AnalyticsController>([] { return false; }, agent);
  int resignedFirstResponder = 0;
  // The immediate scheduler runs the keyboard's work in the calling turn, so the counter can be
  // read without running a loop. The closure holds a plain pointer to the root and must not be
  // called after the root is gone.
  std::shared_ptr<KeyboardController> keyboard = std::make_shared<KeyboardController>(
      AnyScheduler::immediate(), [this] { ++resignedFirstResponder; }, NotificationCenter::make());
  std::shared_ptr<RecordingWriter> log = std::make_shared<RecordingWriter>();
  std::shared_ptr<LoggingController> logging = std::make_shared<LoggingController>();
  std::shared_ptr<SettingsController> settings;
  // This and the two fields below stay null until their accessor is first called, so tests should
  // go through the accessor.
  std::shared_ptr<ActionSheetController> actionSheets;
  std::shared_ptr<SelectorController> selector;
  std::shared_ptr<ToastController> toasts;

 private:
  std::filesystem::path folder_;
};
