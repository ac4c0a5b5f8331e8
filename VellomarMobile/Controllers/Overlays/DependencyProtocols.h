#pragma once

#include <memory>

#include "Platform/Reactive/Scheduler.h"
#include "VellomarMobile/Controllers/Overlays/Dependencies.h"

// The small protocols through which view models and controllers reach the
// composition root. Each exposes one member of the root and nothing else; a
// receiver asks for the smallest set it needs (see `Dependencies`). The root
// answers each with its own lazily made property, so a read through a
// protocol creates and caches exactly as a direct read does.

class HasAlertController {
 public:
  virtual ~HasAlertController() = default;
  virtual std::shared_ptr<AlertController> alertController() = 0;
};

class HasAnalyticsController {
 public:
  virtual ~HasAnalyticsController() = default;
  virtual std::shared_ptr<AnalyticsController> analyticsController() = 0;
};

class HasAPIController {
 public:
  virtual ~HasAPIController() = default;
  virtual std::shared_ptr<APIController> apiController() = 0;
};

class HasBiometricsController {
 public:
  virtual ~HasBiometricsController() = default;
  virtual std::shared_ptr<BiometricsController> biometricsController() = 0;
};

class HasConfigurationController {
 public:
  virtual ~HasConfigurationController() = default;
  virtual std::shared_ptr<ConfigurationController> configurationController() = 0;
};

class HasDateController {
 public:
  virtual ~HasDateController() = default;
  virtual std::shared_ptr<DateController> dateController() = 0;
};

class HasKeyboardController {
 public:
  virtual ~HasKeyboardController() = default;
  virtual std::shared_ptr<KeyboardController> keyboardController() = 0;
};

class HasKeyChainController {
 public:
  virtual ~HasKeyChainController() = default;
  virtual std::shared_ptr<KeyChainController> keyChainController() = 0;
};

class HasLoggingController {
 public:
  virtual ~HasLoggingController() = default;
  virtual std::shared_ptr<LoggingController> loggingController() = 0;
};

class HasRecentRecordsController {
 public:
  virtual ~HasRecentRecordsController() = default;
  virtual std::shared_ptr<SearchRecentRecordsController> recentRecordsController() = 0;
};

class HasRotationController {
 public:
  virtual ~HasRotationController() = default;
  virtual std::shared_ptr<RotationController> rotationController() = 0;
};

class HasSelectorController {
 public:
  virtual ~HasSelectorController() = default;
  virtual std::shared_ptr<SelectorController> selectorController() = 0;
};

class HasSettingsController {
 public:
  virtual ~HasSettingsController() = default;
  virtual std::shared_ptr<SettingsController> settingsController() = 0;
};

class HasSpeechRecognitionController {
 public:
  virtual ~HasSpeechRecognitionController() = default;
  virtual std::shared_ptr<SpeechRecognitionController> speechRecognitionController() = 0;
};

class HasToastController {
 public:
  virtual ~HasToastController() = default;
  virtual std::shared_ptr<ToastController> toastController() = 0;
};

class HasActionSheetController {
 public:
  virtual ~HasActionSheetController() = default;
  virtual std::shared_ptr<ActionSheetController> actionSheetController() = 0;
};

class HasViewModelBuilder {
 public:
  virtual ~HasViewModelBuilder() = default;
  virtual std::shared_ptr<ViewModelBuilder> viewModelBuilder() = 0;
};

// The scheduler on which view models receive their results (the main queue).
class HasViewModelQueue {
 public:
  virtual ~HasViewModelQueue() = default;
  virtual AnySchedulerOf<DispatchQueue> viewModelQueue() = 0;
};

// The scheduler on which typed input is debounced.
class HasDebounceQueue {
 public:
  virtual ~HasDebounceQueue() = default;
  virtual AnySchedulerOf<DispatchQueue> debounceQueue() = 0;
};
