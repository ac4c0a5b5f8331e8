#include "Platform/Dispatch/NSObject.h"

#include <algorithm>

NSObject::NSObject() : alive_(std::make_shared<int>(0)) {}

NSObject::~NSObject() = default;

std::any NSObject::value(const std::string& /*key*/) const {
  return {};
}

void NSObject::observeValue(const std::string& /*keyPath*/, NSObject* /*object*/,
                            const NSKeyValueChange& /*change*/, void* /*context*/) {}

void NSObject::addObserver(NSObject* observer, const std::string& keyPath, unsigned options,
                           void* context) {
  Registration registration;
  {
    std::lock_guard lock(kvoMutex_);
    registration =
        Registration{nextRegistrationId_++, keyPath, options, observer, context, nullptr};
    registrations_.push_back(registration);
  }
  if (options & NSKeyValueObservingOptionInitial) {
    NSKeyValueChange change;
    if (options & NSKeyValueObservingOptionNew) change[NSKeyValueChangeNewKey] = value(keyPath);
    observer->observeValue(keyPath, this, change, context);
  }
}

void NSObject::removeObserver(NSObject* observer, const std::string& keyPath, void* context) {
  std::lock_guard lock(kvoMutex_);
  auto it = std::find_if(registrations_.begin(), registrations_.end(), [&](const Registration& r) {
    return r.observer == observer && r.keyPath == keyPath && r.context == context;
  });
  if (it != registrations_.end()) registrations_.erase(it);
}

std::unique_ptr<NSKeyValueObservation> NSObject::observe(const std::string& keyPath,
                                                         unsigned options,
                                                         ObservationHandler handler) {
  auto shared = std::make_shared<ObservationHandler>(std::move(handler));
  std::uint64_t id;
  {
    std::lock_guard lock(kvoMutex_);
    id = nextRegistrationId_++;
    registrations_.push_back(Registration{id, keyPath, options, nullptr, nullptr, shared});
  }
  std::unique_ptr<NSKeyValueObservation> observation(new NSKeyValueObservation(alive_, this, id));
  if (options & NSKeyValueObservingOptionInitial) {
    NSKeyValueChange change;
    if (options & NSKeyValueObservingOptionNew) change[NSKeyValueChangeNewKey] = value(keyPath);
    (*shared)(*this, change);
  }
  return observation;
}

void NSObject::removeRegistration(std::uint64_t id) {
  std::lock_guard lock(kvoMutex_);
  std::erase_if(registrations_, [&](const Registration& r) { return r.id == id; });
}

std::size_t NSObject::observationCount(const std::string& keyPath) const {
  std::lock_guard lock(kvoMutex_);
  return static_cast<std::size_t>(
      std::count_if(registrations_.begin(), registrations_.end(),
                    [&](const Registration& r) { return r.keyPath == keyPath; }));
}

void NSObject::willChangeValue(const std::string& key) {
  notify(key, true);
}

void NSObject::didChangeValue(const std::string& key) {
  notify(key, false);
  didChangeValueHook(key);
}

void NSObject::notify(const std::string& key, bool prior) {
  std::vector<Registration> matching;
  bool wantsOld = false;
  {
    std::lock_guard lock(kvoMutex_);
    for (const auto& r : registrations_) {
      if (r.keyPath != key) continue;
      matching.push_back(r);
      wantsOld = wantsOld || (r.options & NSKeyValueObservingOptionOld);
    }
  }
  std::any oldValue;
  if (prior) {
    if (wantsOld) {
      oldValue = value(key);
      std::lock_guard lock(kvoMutex_);
      oldValues_[key] = oldValue;
    }
  } else {
    std::lock_guard lock(kvoMutex_);
    auto it = oldValues_.find(key);
    if (it != oldValues_.end()) {
      oldValue = std::move(it->second);
      oldValues_.erase(it);
    }
  }
  if (matching.empty()) return;
  std::any newValue;
  if (!prior) newValue = value(key);
  for (const auto& r : matching) {
    if (prior && !(r.options & NSKeyValueObservingOptionPrior)) continue;
    {
      // Skip registrations removed by an earlier observer of this change.
      std::lock_guard lock(kvoMutex_);
      if (std::none_of(registrations_.begin(), registrations_.end(),
                       [&](const Registration& x) { return x.id == r.id; }))
        continue;
    }
    NSKeyValueChange change;
    if (prior) change[NSKeyValueChangeNotificationIsPriorKey] = true;
    if (!prior && (r.options & NSKeyValueObservingOptionNew))
      change[NSKeyValueChangeNewKey] = newValue;
    if ((r.options & NSKeyValueObservingOptionOld) && oldValue.has_value())
      change[NSKeyValueChangeOldKey] = oldValue;
    if (r.handler) {
      (*r.handler)(*this, change);
    } else if (r.observer) {
      r.observer->observeValue(key, this, change, r.context);
    }
  }
}

NSKeyValueObservation::NSKeyValueObservation(std::weak_ptr<void> alive, NSObject* raw,
                                             std::uint64_t id)
    : alive_(std::move(alive)), raw_(raw), id_(id) {}

NSKeyValueObservation::~NSKeyValueObservation() {
  invalidate();
}

void NSKeyValueObservation::invalidate() {
  std::call_once(invalidated_, [this] {
    if (auto alive = alive_.lock()) raw_->removeRegistration(id_);
  });
}
