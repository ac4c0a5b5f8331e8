#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <filesystem>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Services/Keychain.h"
#include "Platform/Services/MonitoringAgent.h"
#include "Tests/VellomarMobile/Controls/AvatarTestRoot.h"
#include "VellomarMobile/Controllers/AnalyticsController.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/KeyboardController.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/Overlays/ActionSheetController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"

// Remembers the log lines written.
class DetailLogLines final : public LogWriter {
 public:
  LogLevel level() const override { return LogLevel::debug; }
  void write(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

// The composition root of the paged-screen tests: real controllers over a
// settings suite of its own, the main queue as the view-model queue, the
// scripted image controller, a keychain in memory and itself as the avatar
// builder. It builds no other view models.
class DetailTestRoot : public HasActionSheetController,
                       public HasAnalyticsController,
                       public HasKeyboardController,
                       public HasLoggingController,
                       public HasSelectorController,
                       public HasSettingsController,
                       public HasToastController,
                       public HasViewModelBuilder,
                       public HasViewModelQueue,
                       public HasDateController,
                       public HasImageController,
                       public HasKeyChainController,
                       public AvatarViewModelBuilder,
                       public std::enable_shared_from_this<DetailTestRoot> {
 public:
  explicit DetailTestRoot(const std::string& name)
      : folder_(std::filesystem::temp_directory_path() /
                ("vellomar-detail-" + std::to_string(getpid()) + "-" + name)) {
    std::filesystem::create_directories(folder_);
    settings_ = std::make_shared<SettingsController>(
        std::make_shared<UserDefaults>("VellomarMobile", folder_ / "VellomarMobile.json"));
    logging_->addLogger(log);
  }
  ~DetailTestRoot() override { std::filesystem::remove_all(folder_); }

  std::shared_ptr<ActionSheetController> actionSheetController() override {
    if (!actionSheets_) actionSheets_ = std::make_shared<ActionSheetController>(shared());
    return actionSheets_;
  }
  std::shared_ptr<AnalyticsController> analyticsController() override { return analytics_; }
  std::shared_ptr<KeyboardController> keyboardController() override { return keyboard_; }
  std::shared_ptr<LoggingController> loggingController() override { return logging_; }
  std::shared_ptr<SelectorController> selectorController() override {
    if (!selector_) selector_ = std::make_shared<SelectorController>(shared());
    return selector_;
  }
  std::shared_ptr<SettingsController> settingsController() override { return settings_; }
  std::shared_ptr<ToastController> toastController() override {
    if (!toasts_) toasts_ = std::make_shared<ToastController>(shared());
    return toasts_;
  }
  std::shared_ptr<ViewModelBuilder> viewModelBuilder() override { return nullptr; }
  AnySchedulerOf<DispatchQueue> viewModelQueue() override { return AnyScheduler::main(); }
  std::shared_ptr<DateController> dateController() override { return nullptr; }

  std::shared_ptr<DetailLogLines> log = std::make_shared<DetailLogLines>();

  std::shared_ptr<DetailTestRoot> shared() { return shared_from_this(); }

  std::shared_ptr<ImageController> imageController() override { return images(); }
  std::shared_ptr<ScriptedImageController> images() {
    if (!images_) images_ = std::make_shared<ScriptedImageController>(shared());
    return images_;
  }
  std::shared_ptr<KeyChainController> keyChainController() override {
    if (!keyChain_) {
      keyChain_ = std::make_shared<KeyChainController>("detail.tests",
                                                       std::make_shared<InMemoryKeychain>());
    }
    return keyChain_;
  }
  std::shared_ptr<AvatarViewModel> createAvatarViewModel(
      const AvatarConfiguration& configuration) override {
    return std::make_shared<AvatarViewModel>(shared(), configuration);
  }
  std::shared_ptr<AvatarViewModel> createAvatarViewModel(
      const std::optional<std::string>& url) override {
    return std::make_shared<AvatarViewModel>(shared(), url);
  }
  std::shared_ptr<MultiAvatarViewModel> createMultiAvatarViewModel(
      const std::vector<AvatarConfiguration>& configurations) override {
    return std::make_shared<MultiAvatarViewModel>(shared(), configurations);
  }
  using AvatarViewModelBuilder::createAvatarViewModel;

  // Drops what holds the root, and what the main queue still holds.
  void tearDown() {
    images_.reset();
    RunLoop::main().reset();
  }

 private:
  std::filesystem::path folder_;
  std::shared_ptr<AnalyticsController> analytics_ = std::make_shared<AnalyticsController>(
      [] { return false; }, std::make_shared<InMemoryMonitoringAgent>());
  std::shared_ptr<KeyboardController> keyboard_ = std::make_shared<KeyboardController>(
      AnyScheduler::immediate(), [] {}, NotificationCenter::make());
  std::shared_ptr<LoggingController> logging_ = std::make_shared<LoggingController>();
  std::shared_ptr<SettingsController> settings_;
  std::shared_ptr<ActionSheetController> actionSheets_;
  std::shared_ptr<SelectorController> selector_;
  std::shared_ptr<ToastController> toasts_;
  std::shared_ptr<ScriptedImageController> images_;
  std::shared_ptr<KeyChainController> keyChain_;
};

// The root of one test, torn down at its end.
struct DetailTestFixture {
  std::shared_ptr<DetailTestRoot> root = std::make_shared<DetailTestRoot>(
      testing::UnitTest::GetInstance()->current_test_info()->name());
  ~DetailTestFixture() { root->tearDown(); }
};
