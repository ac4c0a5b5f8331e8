/*
 * Delivers notifications to registered handlers and offers them as a publisher too. Registrations
 * live in one list guarded by the centre's mutex; post copies the matching ones under the lock and
 * calls them after releasing it. Block observers are tied to a handle whose destruction
 * unregisters them. A publisher's subscription holds such a handle and adds demand, so it passes
 * on only as many notifications as its subscriber asked for.
 */
#include "Platform/Foundation/NotificationCenter.h"

#include <algorithm>
#include <atomic>

// Shared between the list and any post in progress, so it can outlive its removal. An entry
// without a name receives every notification; isGone may be empty, and then the entry stays until
// it is removed.
struct NotificationCenter::Entry {
  std::uint64_t id = 0;
  const void* owner = nullptr;
  std::optional<Notification::Name> name;
  Handler handler;
  std::function<bool()> isGone;
  // Atomic because post reads it without the lock while another thread may be removing the entry.
  std::atomic<bool> active{true};
};

NotificationObservation::~NotificationObservation() {
  remove();
}

void NotificationObservation::remove() {
  // The centre is held weakly, so a handle may outlive it. After the reset below, a second call
  // does nothing.
  if (auto center = center_.lock()) center->remove(id_);
  center_.reset();
}

std::shared_ptr<NotificationCenter> NotificationCenter::defaultCenter() {
  static const std::shared_ptr<NotificationCenter> center = make();
  return center;
}

std::shared_ptr<NotificationCenter> NotificationCenter::make() {
  // A shared_ptr has to own the centre from the start, since addObserver and publisher rely on
  // weak_from_this.
  return std::shared_ptr<NotificationCenter>(new NotificationCenter());
}

void NotificationCenter::post(const Notification& notification) {
  std::vector<std::shared_ptr<Entry>> receivers;
  {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& entry) {
      // Entries whose observer has gone are dropped at the next post. The check runs under the
      // lock, so it must not call back into the centre.
      if (entry->isGone && entry->isGone()) {
        entry->active = false;
        return true;
      }
      return false;
    });
    for (const auto& entry : entries_) {
      if (!entry->name || *entry->name == notification.name) receivers.push_back(entry);
    }
  }
  for (const auto& entry : receivers) {
    // Checked just before each call, because an earlier handler may have removed this entry. As no
    // lock is held, handlers may add, remove or post; an observer added now first hears the next
    // post.
    if (entry->active) entry->handler(notification);
  }
}

void NotificationCenter::post(const Notification::Name& name, std::any object,
                              std::map<std::string, std::any> userInfo) {
  post(Notification{name, std::move(object), std::move(userInfo)});
}

std::uint64_t NotificationCenter::add(const void* owner, std::optional<Notification::Name> name,
                                      Handler handler, std::function<bool()> isGone) {
  auto entry = std::make_shared<Entry>();
  entry->owner = owner;
  entry->name = std::move(name);
  entry->handler = std::move(handler);
  entry->isGone = std::move(isGone);
  return add(std::move(entry));
}

std::uint64_t NotificationCenter::add(std::shared_ptr<Entry> entry) {
  std::lock_guard lock(mutex_);
  // Numbered under the lock, so no two entries share an id.
  entry->id = nextId_++;
  entries_.push_back(entry);
  return entry->id;
}

void NotificationCenter::remove(std::uint64_t id) {
  std::lock_guard lock(mutex_);
  std::erase_if(entries_, [id](const std::shared_ptr<Entry>& entry) {
    if (entry->id != id) return false;
    // Erasing alone would not stop a post that has already copied the entry; the flag does.
    entry->active = false;
    return true;
  });
}

void NotificationCenter::removeObserver(const void* observer,
                                        const std::optional<Notification::Name>& name) {
  std::lock_guard lock(mutex_);
  std::erase_if(entries_, [&](const std::shared_ptr<Entry>& entry) {
    // Without a name, all entries of the observer go. With one, only those registered for that
    // very name go; an entry of the same observer for all names stays.
    if (entry->owner != observer || (name && entry->name != name)) return false;
    entry->active = false;
    return true;
  });
}

// The caller must keep the returned handle, as dropping it ends the observation. There is no owner
// pointer here, so the id identifies the entry.
std::unique_ptr<NotificationObservation> NotificationCenter::addObserver(
    std::optional<Notification::Name> name, Handler block) {
  std::uint64_t id = add(nullptr, std::move(name), std::move(block), nullptr);
  return std::unique_ptr<NotificationObservation>(
      new NotificationObservation(weak_from_this(), id));
}

std::unique_ptr<NotificationObservation> NotificationCenter::addObserver(
    std::optional<Notification::Name> name, AnyScheduler scheduler, Handler block) {
  auto entry = std::make_shared<Entry>();
  entry->name = std::move(name);
  // The scheduled call finds its entry again and runs only while it is still
  // registered; holding it weakly keeps the entry from holding itself.
  std::weak_ptr<Entry> weakEntry = entry;
  // The scheduled calls share this one handler instead of copying it each time.
  auto shared = std::make_shared<const Handler>(std::move(block));
  entry->handler = [weakEntry, scheduler = std::move(scheduler),
                    shared](const Notification& notification) {
    // Captures the notification by value, because the call may run after post has returned.
    scheduler.schedule([weakEntry, shared, notification] {
      const auto registered = weakEntry.lock();
      if (registered && registered->active) (*shared)(notification);
    });
  };
  const std::uint64_t id = add(std::move(entry));
  return std::unique_ptr<NotificationObservation>(
      new NotificationObservation(weak_from_this(), id));
}

namespace {

// One subscriber of a notification publisher: observes the centre until it
// is cancelled, and delivers as far as the subscriber asked.
class NotificationSubscription : public Subscription,
                                 public std::enable_shared_from_this<NotificationSubscription> {
 public:
  explicit NotificationSubscription(SubscriberPtr<Notification, Never> subscriber)
      : subscriber_(std::move(subscriber)) {}

  void start(NotificationCenter& center, const Notification::Name& name) {
    // Held weakly, so the centre does not keep a subscription alive that nobody else holds.
    std::weak_ptr<NotificationSubscription> weak = weak_from_this();
    auto observation = center.addObserver(name, [weak](const Notification& notification) {
      if (auto self = weak.lock()) self->deliver(notification);
    });
    std::lock_guard lock(mutex_);
    // If cancel came first, the observation is not stored; it is destroyed on return, after the
    // lock is released, and so unregisters.
    if (subscriber_) observation_ = std::move(observation);
  }

  void request(Subscribers::Demand demand) override {
    std::lock_guard lock(mutex_);
    // Demand adds up over requests; notifications that came before it are not replayed.
    demand_ += demand;
  }

  void cancel() override {
    std::unique_ptr<NotificationObservation> observation;
    {
      std::lock_guard lock(mutex_);
      subscriber_.reset();
      // Moved out so that it is destroyed after mutex_ is released; unregistering takes the
      // centre's lock. The empty subscriber marks the subscription as cancelled.
      observation = std::move(observation_);
    }
  }

 private:
  void deliver(const Notification& notification) {
    // Makes other threads wait their turn, while being recursive lets a subscriber post again from
    // within its own receive.
    std::lock_guard delivering(deliveryMutex_);
    SubscriberPtr<Notification, Never> subscriber;
    {
      std::lock_guard lock(mutex_);
      // Without demand the notification is dropped, not queued.
      if (!subscriber_ || demand_.isNone()) return;
      demand_.decrement();
      // The copy keeps the subscriber alive should it cancel during the call.
      subscriber = subscriber_;
    }
    // Called without mutex_, so the subscriber may request or cancel from inside. With a demand of
    // 1, the count is 0 during the call, and an answer of 1 allows one more.
    auto more = subscriber->receive(notification);
    std::lock_guard lock(mutex_);
    demand_ += more;
  }

  std::mutex mutex_;
  std::recursive_mutex deliveryMutex_;  // deliveries never overlap
  SubscriberPtr<Notification, Never> subscriber_;
  Subscribers::Demand demand_ = Subscribers::Demand::none();
  std::unique_ptr<NotificationObservation> observation_;
};

}  // namespace

AnyPublisher<Notification, Never> NotificationCenter::publisher(const Notification::Name& name) {
  std::weak_ptr<NotificationCenter> weakCenter = weak_from_this();
  return AnyPublisher<Notification, Never>(
      [weakCenter, name](const SubscriberPtr<Notification, Never>& subscriber) {
        auto subscription = std::make_shared<NotificationSubscription>(subscriber);
        // The subscriber gets its subscription before observation starts, so it can state its
        // demand, or cancel, before the first notification can arrive.
        subscriber->receive(std::static_pointer_cast<Subscription>(subscription));
        // If the centre is already gone, the subscription stays silent and no completion is sent.
        if (auto center = weakCenter.lock()) subscription->start(*center, name);
      });
}
