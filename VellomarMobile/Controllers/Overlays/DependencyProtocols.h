#pragma once

#include <concepts>
#include <memory>
#include <tuple>

#include "Platform/Reactive/Scheduler.h"

class ActionSheetController;
class AlertController;
class AnalyticsController;
class APIController;
class BiometricsController;
class ConfigurationController;
class DateController;
class KeyboardController;
class KeyChainController;
class LoggingController;
class RotationController;
class SelectorController;
class SettingsController;
class SpeechRecognitionController;
class ToastController;
class ViewModelBuilder;
template <class Kinds>
class RecentRecordsController;
struct SearchRecordKinds;
using SearchRecentRecordsController = RecentRecordsController<SearchRecordKinds>;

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

// A reference to an object that the holder does not keep alive: for a
// controller owned by the root it refers to, so the two do not keep each
// other. The object must outlive every holder.
template <class T>
class Unowned {
 public:
  explicit Unowned(T& object) : object_(&object) {}
  T& operator*() const { return *object_; }
  T* operator->() const { return object_; }

 private:
  T* object_;
};

// The composition root seen through several of the protocols above (the
// platform's `HasA & HasB`). It is made from any object that adopts all of
// them, which it keeps alive, or from an Unowned reference to one, which it
// does not:
//
//   using PageDependencies = Dependencies<HasToastController, HasLoggingController>;
//   PageDependencies dependencies = root;            // any shared_ptr adopting both
//   dependencies.get<HasToastController>().toastController()->hideToast();
template <class... Protocols>
class Dependencies {
 public:
  template <class Root>
  requires(std::derived_from<Root, Protocols>&&...)
      Dependencies(const std::shared_ptr<Root>& root)  // NOLINT(google-explicit-constructor)
      : owner_(root), parts_(static_cast<Protocols*>(root.get())...) {}
  template <class Root>
  requires(std::derived_from<Root, Protocols>&&...)
      Dependencies(Unowned<Root> root)  // NOLINT(google-explicit-constructor)
      : parts_(static_cast<Protocols*>(&*root)...) {}

  // The same root seen through some of the protocols of `other`.
  template <class... Others>
  Dependencies(const Dependencies<Others...>& other)  // NOLINT(google-explicit-constructor)
      : owner_(other.owner()), parts_(&other.template get<Protocols>()...) {}

  template <class Protocol>
  Protocol& get() const {
    return *std::get<Protocol*>(parts_);
  }
  // What keeps the root alive: empty when made from an Unowned reference.
  const std::shared_ptr<const void>& owner() const { return owner_; }

 private:
  std::shared_ptr<const void> owner_;
  std::tuple<Protocols*...> parts_;
};
