#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>

#include "Platform/DeclarativeUI/Binding.h"
#include "Platform/DeclarativeUI/Environment.h"
#include "Platform/DeclarativeUI/View.h"
#include "Platform/Reactive/Published.h"

// The dynamic properties of views: `State`, `ObservedObject`, `StateObject`,
// `EnvironmentObject` and `Environment`. Each names its owning view (or
// modifier) when it is made: `State<bool> isOn{this, false};`.

namespace declarative {
class ViewNode;

// The node's storage for the owner's property at `slot` (empty at first).
std::shared_ptr<void>& propertySlot(ViewNode& node, std::size_t slot);
std::weak_ptr<ViewNode> weakNode(ViewNode& node);
// Asks for the node's body to be evaluated again on a later main-loop turn.
void invalidate(const std::weak_ptr<ViewNode>& node);
const EnvironmentValues& environmentOf(const ViewNode& node);
// Re-evaluates the node after each change announced by `object` (kept in `slot`).
void observe(ViewNode& node, std::size_t slot, const std::shared_ptr<ObservableObject>& object);

template <class T>
struct StateBox {
  T value;
  std::weak_ptr<ViewNode> node;
};
}  // namespace declarative

// A value a view owns for as long as it keeps its identity. It takes its
// initial value once, when the view first shows; a new copy of the view made
// by its parent's next body reads the same storage. Writing re-evaluates the
// view on a later main-loop turn.
template <class T>
class State : public DynamicProperty {
 public:
  State(DynamicPropertyOwner* owner, T initial)
      : box_(std::make_shared<declarative::StateBox<T>>(
            declarative::StateBox<T>{std::move(initial), {}})) {
    owner->registerProperty(this);
  }
  State(const State&) = default;
  State& operator=(const State&) = default;

  T get() const { return box_->value; }
  operator T() const { return get(); }  // NOLINT(google-explicit-constructor)
  void set(T value) const {
    if constexpr (std::equality_comparable<T>) {
      if (box_->value == value) return;
    }
    box_->value = std::move(value);
    declarative::invalidate(box_->node);
  }
  const State& operator=(T value) const {
    set(std::move(value));
    return *this;
  }
  // The platform's `$state`.
  Binding<T> binding() const {
    auto box = box_;
    return Binding<T>([box] { return box->value; },
                      [box](T value) { State::write(*box, std::move(value)); });
  }

  void attach(declarative::ViewNode& node, std::size_t slot) const override {
    auto& stored = declarative::propertySlot(node, slot);
    if (stored) {
      box_ = std::static_pointer_cast<declarative::StateBox<T>>(stored);
    } else {
      box_->node = declarative::weakNode(node);
      stored = box_;
    }
  }

 private:
  static void write(declarative::StateBox<T>& box, T value) {
    if constexpr (std::equality_comparable<T>) {
      if (box.value == value) return;
    }
    box.value = std::move(value);
    declarative::invalidate(box.node);
  }
  mutable std::shared_ptr<declarative::StateBox<T>> box_;
};

// An observable object a view is given; the view is evaluated again on the
// main-loop turn after the object announces a change.
template <class Object>
requires std::is_base_of_v<ObservableObject, Object>
class ObservedObject : public DynamicProperty {
 public:
  ObservedObject(DynamicPropertyOwner* owner, std::shared_ptr<Object> object)
      : object_(std::move(object)) {
    owner->registerProperty(this);
  }
  ObservedObject(const ObservedObject&) = default;
  ObservedObject& operator=(const ObservedObject&) = default;

  const std::shared_ptr<Object>& get() const { return object_; }
  Object* operator->() const { return object_.get(); }
  Object& operator*() const { return *object_; }
  // A binding to one of the object's published properties (`$model.property`).
  template <class T>
  Binding<T> binding(Published<T> Object::*property) const {
    return Binding<T>::published(object_, property);
  }

  void attach(declarative::ViewNode& node, std::size_t slot) const override {
    declarative::observe(node, slot, object_);
  }

 private:
  std::shared_ptr<Object> object_;
};

// An observable object a view makes and keeps for as long as it keeps its
// identity: the first object (or the factory's first result) stays, later
// ones are dropped. Observed like `ObservedObject`.
template <class Object>
requires std::is_base_of_v<ObservableObject, Object>
class StateObject : public DynamicProperty {
 public:
  StateObject(DynamicPropertyOwner* owner, std::function<std::shared_ptr<Object>()> make)
      : make_(std::move(make)) {
    owner->registerProperty(this);
  }
  StateObject(DynamicPropertyOwner* owner, std::shared_ptr<Object> object)
      : object_(std::move(object)) {
    owner->registerProperty(this);
  }
  StateObject(const StateObject&) = default;
  StateObject& operator=(const StateObject&) = default;

  const std::shared_ptr<Object>& get() const {
    if (!object_ && make_) object_ = make_();
    return object_;
  }
  Object* operator->() const { return get().get(); }
  Object& operator*() const { return *get(); }
  template <class T>
  Binding<T> binding(Published<T> Object::*property) const {
    return Binding<T>::published(get(), property);
  }

  void attach(declarative::ViewNode& node, std::size_t slot) const override {
    auto& stored = declarative::propertySlot(node, slot);
    if (stored) {
      object_ = std::static_pointer_cast<Object>(stored);
    } else {
      stored = get();
    }
    declarative::observe(node, slot + kObservationSlotOffset, object_);
  }

  // Observation slots of state objects lie apart from property slots.
  static constexpr std::size_t kObservationSlotOffset = 1u << 16;

 private:
  std::function<std::shared_ptr<Object>()> make_;
  mutable std::shared_ptr<Object> object_;
};

// The observable object of this type that an ancestor put into the
// environment with `environmentObject`. Reading it when no ancestor did
// throws std::logic_error (the view's body then shows nothing).
template <class Object>
requires std::is_base_of_v<ObservableObject, Object>
class EnvironmentObject : public DynamicProperty {
 public:
  explicit EnvironmentObject(DynamicPropertyOwner* owner) { owner->registerProperty(this); }
  EnvironmentObject(const EnvironmentObject&) = default;
  EnvironmentObject& operator=(const EnvironmentObject&) = default;

  // The object, or null when there is none.
  const std::shared_ptr<Object>& get() const { return object_; }
  Object* operator->() const { return &require(); }
  Object& operator*() const { return require(); }
  template <class T>
  Binding<T> binding(Published<T> Object::*property) const {
    require();
    return Binding<T>::published(object_, property);
  }

  void attach(declarative::ViewNode& node, std::size_t slot) const override {
    object_ =
        std::dynamic_pointer_cast<Object>(declarative::environmentOf(node).object(typeid(Object)));
    declarative::observe(node, slot, object_);
  }

 private:
  Object& require() const {
    if (!object_) {
      throw std::logic_error("No " + demangledTypeName(typeid(Object)) +
                             " in the environment: an ancestor must call environmentObject");
    }
    return *object_;
  }
  mutable std::shared_ptr<Object> object_;
};

// A value of the view's environment (see EnvironmentValues).
template <class Key>
class Environment : public DynamicProperty {
 public:
  explicit Environment(DynamicPropertyOwner* owner) : value_(declarative::defaultValueOf<Key>()) {
    owner->registerProperty(this);
  }
  Environment(const Environment&) = default;
  Environment& operator=(const Environment&) = default;

  const typename Key::Value& get() const { return value_; }
  operator const typename Key::Value &() const { return value_; }  // NOLINT

  void attach(declarative::ViewNode& node, std::size_t) const override {
    value_ = declarative::environmentOf(node).template get<Key>();
  }

 private:
  mutable typename Key::Value value_;
};
