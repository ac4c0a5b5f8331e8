#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The platform's root object with key-value observing (KVO).
//
// An object announces a change of one of its properties with
// `willChangeValue(forKey)` / `didChangeValue(forKey)` around the store; the
// value reported as the new value is read with `value(forKey)`, which a
// subclass overrides for the keys it offers. Observers register either the
// platform's way (`addObserver`, receiving `observeValue(...)`, unretained,
// removed with `removeObserver`) or with a block (`observe`, removed when the
// returned observation is destroyed). Objects are held by std::shared_ptr.

// The platform's null marker: what `value(forKey)` gives for a property set to nothing.
struct NSNull {
  bool operator==(const NSNull&) const = default;
};

using NSKeyValueChangeKey = std::string;
inline const NSKeyValueChangeKey NSKeyValueChangeNewKey = "new";
inline const NSKeyValueChangeKey NSKeyValueChangeOldKey = "old";
inline const NSKeyValueChangeKey NSKeyValueChangeNotificationIsPriorKey = "notificationIsPrior";
// A change description: entries by key; values are std::any (std::string,
// bool, numbers, NSNull, ...).
using NSKeyValueChange = std::map<NSKeyValueChangeKey, std::any>;

enum NSKeyValueObservingOptions : unsigned {
  NSKeyValueObservingOptionNew = 1,
  NSKeyValueObservingOptionOld = 2,
  NSKeyValueObservingOptionInitial = 4,
  NSKeyValueObservingOptionPrior = 8,
};

class NSKeyValueObservation;

class NSObject : public std::enable_shared_from_this<NSObject> {
 public:
  NSObject();
  virtual ~NSObject();
  NSObject(const NSObject&) = delete;
  NSObject& operator=(const NSObject&) = delete;

  // The value of a property by key; empty std::any for an unknown key.
  virtual std::any value(const std::string& key) const;

  // Registers `observer` (not retained) for `keyPath` with options (a bitwise
  // or of NSKeyValueObservingOptions) and a context pointer that is handed
  // back with every notification.
  void addObserver(NSObject* observer, const std::string& keyPath, unsigned options, void* context);
  // Removes the registration of `observer` for `keyPath` and `context`.
  void removeObserver(NSObject* observer, const std::string& keyPath, void* context);

  // The callback of `addObserver` registrations. The base ignores it.
  virtual void observeValue(const std::string& keyPath, NSObject* object,
                            const NSKeyValueChange& change, void* context);

  // Block-based observation; the registration ends when the returned
  // observation is destroyed or invalidated.
  using ObservationHandler = std::function<void(NSObject& object, const NSKeyValueChange& change)>;
  [[nodiscard]] std::unique_ptr<NSKeyValueObservation> observe(const std::string& keyPath,
                                                               unsigned options,
                                                               ObservationHandler handler);

  // Change announcements; observers are told on the calling thread, outside any lock.
  void willChangeValue(const std::string& key);
  void didChangeValue(const std::string& key);

  std::size_t observationCount(const std::string& keyPath) const;

 protected:
  // Called at the end of didChangeValue, after the observers were told.
  virtual void didChangeValueHook(const std::string& key) { (void)key; }

 private:
  friend class NSKeyValueObservation;
  struct Registration {
    std::uint64_t id;
    std::string keyPath;
    unsigned options;
    NSObject* observer;  // addObserver form
    void* context;
    std::shared_ptr<ObservationHandler> handler;  // block form
  };
  void notify(const std::string& key, bool prior);
  void removeRegistration(std::uint64_t id);

  mutable std::mutex kvoMutex_;
  std::vector<Registration> registrations_;
  std::map<std::string, std::any> oldValues_;
  std::uint64_t nextRegistrationId_ = 1;
  std::shared_ptr<void> alive_;  // expires with the object
};

class NSKeyValueObservation {
 public:
  ~NSKeyValueObservation();
  void invalidate();

 private:
  friend class NSObject;
  NSKeyValueObservation(std::weak_ptr<void> alive, NSObject* raw, std::uint64_t id);
  std::weak_ptr<void> alive_;
  NSObject* raw_;
  std::uint64_t id_;
  std::once_flag invalidated_;
};
