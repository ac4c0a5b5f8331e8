/*
 * Turns the typed modifier calls of AnyView into type-erased arguments for the describe functions,
 * so only these thin templates depend on the caller's types. Values travel as shared pointers to
 * const void, next to a function instantiated for the same type that casts them back. Environment
 * changes travel as closures that write into the EnvironmentValues handed to them.
 */
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "Platform/DeclarativeUI/Animation.h"
#include "Platform/DeclarativeUI/AnyView.h"
#include "Platform/DeclarativeUI/Environment.h"
#include "Platform/DeclarativeUI/Preference.h"
#include "Platform/DeclarativeUI/View.h"

// The generic modifiers of AnyView (declared there).

namespace declarative {

using ModifierCloner = std::shared_ptr<ViewModifier> (*)(const ViewModifier&);
using ValueEquality = bool (*)(const void*, const void*);

AnyView describeModifier(const AnyView& content, std::shared_ptr<const ViewModifier> modifier,
                         ModifierCloner clone);
AnyView describeOnChange(const AnyView& content, std::shared_ptr<const void> value,
                         ValueEquality equal, std::function<void(const void*)> action);
AnyView describeEnvironment(const AnyView& content, std::string name,
                            std::function<void(EnvironmentValues&)> change);
AnyView describeAnimation(const AnyView& content, std::optional<Animation> animation,
                          std::shared_ptr<const void> value, ValueEquality equal);

// Both pointers must point to a T, as the casts are unchecked; onChange and animation pair this
// function with a value stored as the same T.
template <class T>
bool valuesEqual(const void* a, const void* b) {
  return *static_cast<const T*>(a) == *static_cast<const T*>(b);
}

}  // namespace declarative

template <class M>
requires std::is_base_of_v<ViewModifier, M> AnyView AnyView::modifier(M modifier)
const {
  // The cloner captures nothing, so it converts to a plain function pointer. Its cast holds
  // because it travels with a modifier built as the same M, and copying as M keeps the derived
  // part.
  return declarative::describeModifier(*this, std::make_shared<const M>(std::move(modifier)),
                                       [](const ViewModifier& m) -> std::shared_ptr<ViewModifier> {
                                         return std::make_shared<M>(static_cast<const M&>(m));
                                       });
}

// The identity wrapper keeps `action` out of deduction: T comes from `value` alone, so a call with
// 3 and a lambda gives T = int and the lambda converts.
template <class T>
AnyView AnyView::onChange(T value,
                          std::type_identity_t<std::function<void(const T&)>> action) const {
  return declarative::describeOnChange(
      *this, std::make_shared<const T>(std::move(value)), &declarative::valuesEqual<T>,
      [action = std::move(action)](const void* v) { action(*static_cast<const T*>(v)); });
}

template <class Key>
AnyView AnyView::environment(typename Key::Value value) const {
  return declarative::describeEnvironment(
      *this, demangledTypeName(typeid(Key)),
      [value = std::move(value)](EnvironmentValues& values) { values.set<Key>(value); });
}

template <class Object>
requires std::is_base_of_v<ObservableObject, Object> AnyView
AnyView::environmentObject(std::shared_ptr<Object> object)
const {
  // The key is the pointer's static type: a derived object passed as a shared pointer to Base is
  // stored under Base.
  return declarative::describeEnvironment(
      *this, "environmentObject(" + demangledTypeName(typeid(Object)) + ")",
      [object = std::move(object)](EnvironmentValues& values) {
        values.setObject(typeid(Object), object);
      });
}

template <class T>
AnyView AnyView::animation(std::optional<Animation> animation, T value) const {
  return declarative::describeAnimation(*this, std::move(animation),
                                        std::make_shared<const T>(std::move(value)),
                                        &declarative::valuesEqual<T>);
}
