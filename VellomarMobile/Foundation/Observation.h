#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Dispatch/NSObject.h"
#include "Platform/Foundation/UUID.h"

// Small notification aids. None of them locks anything: use each from one
// thread at a time.

// Carries one optional callback through which a subclass reports new values.
template <class Value>
class Observable : public NSObject {
 public:
  using Observer = std::function<void(const Value&)>;

  Observable() = default;

  virtual Observer observer() const { return observer_; }
  // Replacing the callback releases the previous one.
  virtual void setObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  Observer observer_;
};

// Watches one key path of another object through key-value observing and
// passes each new value of the type Value to `observer`. The watched object
// is held weakly; the registration ends when the watcher is destroyed.
template <class Value>
class KVObservable : public Observable<Value> {
 public:
  KVObservable(std::string keyPath, const std::shared_ptr<NSObject>& object)
      : keyPath_(std::move(keyPath)), object_(object) {
    object->addObserver(this, keyPath_, NSKeyValueObservingOptionNew, &observableContext_);
  }
  ~KVObservable() override {
    if (auto object = object_.lock()) object->removeObserver(this, keyPath_, &observableContext_);
  }

  const std::string& keyPath() const { return keyPath_; }
  virtual std::shared_ptr<NSObject> object() const { return object_.lock(); }
  virtual void setObject(const std::shared_ptr<NSObject>& object) { object_ = object; }
  virtual const UUID& observableContext() const { return observableContext_; }
  virtual void setObservableContext(UUID context) { observableContext_ = context; }

  void observeValue(const std::string& keyPath, NSObject* object, const NSKeyValueChange& change,
                    void* context) override {
    (void)keyPath;
    (void)object;
    if (context != &observableContext_) return;  // not ours; not handed on
    auto entry = change.find(NSKeyValueChangeNewKey);
    if (entry == change.end()) return;
    const Value* value = std::any_cast<Value>(&entry->second);
    if (!value) return;  // not of the watched type (for example NSNull)
    if (auto callback = this->observer()) callback(*value);
  }

 private:
  const std::string keyPath_;
  std::weak_ptr<NSObject> object_;
  UUID observableContext_;
};

// The base of every event's arguments; an event with data uses a subclass.
class EventArgs {
 public:
  virtual ~EventArgs() = default;
  // A new EventArgs on each access, for events without data.
  static std::shared_ptr<EventArgs> empty() { return std::make_shared<EventArgs>(); }
};

// A multicast event: callbacks registered with += are all called, oldest
// first, by invoke(). A registration can be removed with the token that
// add() returns (callbacks themselves carry no identity).
template <class Sender, class Args = EventArgs>
class EventHandler {
 public:
  using Handler = std::function<void(const Sender& sender, const Args& args)>;
  using Token = std::uint64_t;

  EventHandler() = default;
  virtual ~EventHandler() = default;

  EventHandler& operator+=(Handler handler) {
    add(std::move(handler));
    return *this;
  }
  Token add(Handler handler) {
    handlers_.emplace_back(nextToken_, std::move(handler));
    return nextToken_++;
  }
  EventHandler& operator-=(Token token) {
    remove(token);
    return *this;
  }
  void remove(Token token) {
    std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
  }

  // Calls a snapshot of the callbacks: ones registered meanwhile are first
  // called by the next invocation.
  virtual void invoke(const Sender& sender, const Args& args) {
    if (handlers_.empty()) return;
    auto snapshot = handlers_;
    for (auto& [token, handler] : snapshot) handler(sender, args);
  }

  std::size_t count() const { return handlers_.size(); }

 private:
  std::vector<std::pair<Token, Handler>> handlers_;
  Token nextToken_ = 1;
};
