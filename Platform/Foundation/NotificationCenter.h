#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Reactive/Publisher.h"
#include "Platform/Reactive/Result.h"
#include "Platform/Reactive/Scheduler.h"

// A message posted through a notification centre: its name, the object it
// is about (any value, empty for none) and extra information.
struct Notification {
  // A notification name; app code keeps its names as constants:
  // `inline const Notification::Name taskAdded{"taskAdded"};`
  struct Name {
    std::string rawValue;

    explicit Name(std::string value) : rawValue(std::move(value)) {}
    friend bool operator==(const Name&, const Name&) = default;
    friend auto operator<=>(const Name&, const Name&) = default;
  };

  Name name;
  std::any object;
  std::map<std::string, std::any> userInfo;
};

// Removes its observer when destroyed (or at `remove()`).
class NotificationObservation {
 public:
  NotificationObservation(const NotificationObservation&) = delete;
  NotificationObservation& operator=(const NotificationObservation&) = delete;
  ~NotificationObservation();
  void remove();

 private:
  friend class NotificationCenter;
  NotificationObservation(std::weak_ptr<class NotificationCenter> center, std::uint64_t id)
      : center_(std::move(center)), id_(id) {}
  std::weak_ptr<NotificationCenter> center_;
  std::uint64_t id_;
};

// Delivers posted notifications to the observers of their name. A reference
// type; thread-safe.
//
// `post` calls every matching observer synchronously, on the posting thread,
// before it returns, in the order they were added. An observer added or
// removed during a post takes effect from the next post (one removed during
// the post is not called any more).
class NotificationCenter : public std::enable_shared_from_this<NotificationCenter> {
 public:
  using Handler = std::function<void(const Notification&)>;

  // The app-wide centre (the platform's `NotificationCenter.default`).
  static std::shared_ptr<NotificationCenter> defaultCenter();
  static std::shared_ptr<NotificationCenter> make();
  NotificationCenter(const NotificationCenter&) = delete;
  NotificationCenter& operator=(const NotificationCenter&) = delete;

  void post(const Notification& notification);
  void post(const Notification::Name& name, std::any object = {},
            std::map<std::string, std::any> userInfo = {});

  // Calls `selector` on the observer for every notification of that name
  // (every notification for none), from any sender. The observer is held
  // weakly: once it is destroyed it is removed.
  template <class Observer>
  void addObserver(const std::shared_ptr<Observer>& observer,
                   void (Observer::*selector)(const Notification&),
                   std::optional<Notification::Name> name) {
    std::weak_ptr<Observer> weak = observer;
    add(
        observer.get(), std::move(name),
        [weak, selector](const Notification& notification) {
          if (auto strong = weak.lock()) ((*strong).*selector)(notification);
        },
        [weak] { return weak.expired(); });
  }
  // Removes every registration of the observer, or only those for the name.
  void removeObserver(const void* observer,
                      const std::optional<Notification::Name>& name = std::nullopt);

  // Calls the block for every notification of that name until the returned
  // observation is destroyed.
  [[nodiscard]] std::unique_ptr<NotificationObservation> addObserver(
      std::optional<Notification::Name> name, Handler block);
  // The same, with the block called through `scheduler` (the platform's
  // `addObserver(forName:object:queue:using:)`): with UIScheduler::shared(),
  // on the main thread whichever thread posts. A call still waiting when the
  // observation is destroyed is dropped.
  [[nodiscard]] std::unique_ptr<NotificationObservation> addObserver(
      std::optional<Notification::Name> name, AnyScheduler scheduler, Handler block);

  // The notifications of that name as a publisher (the platform's
  // `publisher(for:)`); each subscriber observes until it cancels.
  AnyPublisher<Notification, Never> publisher(const Notification::Name& name);

 private:
  friend class NotificationObservation;
  struct Entry;
  NotificationCenter() = default;
  std::uint64_t add(const void* owner, std::optional<Notification::Name> name, Handler handler,
                    std::function<bool()> isGone);
  std::uint64_t add(std::shared_ptr<Entry> entry);
  void remove(std::uint64_t id);

  std::mutex mutex_;
  std::vector<std::shared_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
};
