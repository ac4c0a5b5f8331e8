#pragma once

#include <concepts>
#include <memory>
#include <tuple>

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

// The protocols through which view models and controllers reach the
// composition root, by name only (DependencyProtocols.h defines them), and
// the holder that sees the root through several of them. A header that only
// stores a root or passes it on reads this; a source that calls a protocol's
// member reads DependencyProtocols.h.
class HasActionSheetController;
class HasAlertController;
class HasAnalyticsController;
class HasAPIController;
class HasBiometricsController;
class HasConfigurationController;
class HasDateController;
class HasDebounceQueue;
class HasKeyboardController;
class HasKeyChainController;
class HasLoggingController;
class HasRecentRecordsController;
class HasRotationController;
class HasSelectorController;
class HasSettingsController;
class HasSpeechRecognitionController;
class HasToastController;
class HasViewModelBuilder;
class HasViewModelQueue;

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
