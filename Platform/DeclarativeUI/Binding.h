#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Platform/DeclarativeUI/Animation.h"
#include "Platform/Reactive/Published.h"

// A two-way connection to a value owned elsewhere (a view's `State`, an
// observable object's `Published` property): reading gives the current
// value, writing changes the owner's. Copies share the connection.
template <class T>
class Binding {
 public:
  Binding(std::function<T()> get, std::function<void(T)> set)
      : impl_(std::make_shared<const Impl>(Impl{std::move(get), std::move(set)})) {}

  // A binding that always reads `value` and ignores writes.
  static Binding constant(T value) {
    return Binding([value] { return value; }, [](T) {});
  }
  // A binding to an observable object's published property (the
  // platform's `$model.property`); it keeps the object alive.
  template <class Owner>
  static Binding published(std::shared_ptr<Owner> owner, Published<T> Owner::*property) {
    return Binding([owner, property] { return ((*owner).*property).get(); },
                   [owner, property](T value) { ((*owner).*property).set(std::move(value)); });
  }

  T get() const { return impl_->get(); }
  operator T() const { return get(); }  // NOLINT(google-explicit-constructor)
  void set(T value) const { impl_->set(std::move(value)); }
  const Binding& operator=(T value) const {
    set(std::move(value));
    return *this;
  }
  void toggle() const requires std::same_as<T, bool> { set(!get()); }

  // A binding to one field of the bound value.
  template <class U, class Whole = T>
  requires std::is_class_v<Whole> Binding<U> member(U Whole::*field)
  const {
    Binding self = *this;
    return Binding<U>([self, field] { return self.get().*field; },
                      [self, field](U value) {
                        T whole = self.get();
                        whole.*field = std::move(value);
                        self.set(std::move(whole));
                      });
  }
  // The same binding whose writes animate.
  Binding animation(std::optional<Animation> animation) const;

 private:
  struct Impl {
    std::function<T()> get;
    std::function<void(T)> set;
  };
  std::shared_ptr<const Impl> impl_;
};

template <class T>
Binding<T> Binding<T>::animation(std::optional<Animation> animation) const {
  Binding self = *this;
  return Binding([self] { return self.get(); },
                 [self, animation](T value) {
                   withAnimation(animation, [&] { self.set(std::move(value)); });
                 });
}
