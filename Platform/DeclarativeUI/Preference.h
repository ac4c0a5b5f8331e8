#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "Platform/DeclarativeUI/AnyView.h"
#include "Platform/DeclarativeUI/Environment.h"

// Preferences: values views set for their ancestors. A key is a type with a
// `Value`, a static `defaultValue` and a static `reduce` that combines the
// value gathered so far with the next sibling's:
//
//   struct HeightKey {
//     using Value = CGFloat;
//     static inline Value defaultValue = 0;
//     static void reduce(Value& value, const std::function<Value()>& nextValue) {
//       value = std::max(value, nextValue());
//     }
//   };
//   content.preference<HeightKey>(42)
//   parent.onPreferenceChange<HeightKey>([](const CGFloat& height) { ... })
//
// A view's value is its own `preference` or else its children's values
// reduced in tree order (children that set none take no part).

namespace declarative {

using PreferenceValue = std::shared_ptr<const void>;
using PreferenceReducer = PreferenceValue (*)(const PreferenceValue&, const PreferenceValue&);

template <class Key>
PreferenceValue reducePreference(const PreferenceValue& accumulated, const PreferenceValue& next) {
  using Value = typename Key::Value;
  Value value = *std::static_pointer_cast<const Value>(accumulated);
  Key::reduce(value, [&next] { return *std::static_pointer_cast<const Value>(next); });
  return std::make_shared<const Value>(std::move(value));
}

AnyView describePreference(const AnyView& content, std::type_index key, PreferenceValue value,
                           PreferenceReducer reducer);
// `action` gets the subtree's value, or null when the subtree sets none (the
// reader then delivers `defaultValue`).
AnyView describePreferenceReader(const AnyView& content, std::type_index key,
                                 PreferenceValue defaultValue,
                                 std::function<bool(const void*, const void*)> equal,
                                 std::function<void(const void*)> action);

}  // namespace declarative

template <class Key>
AnyView AnyView::preference(typename Key::Value value) const {
  return declarative::describePreference(
      *this, typeid(Key), std::make_shared<const typename Key::Value>(std::move(value)),
      &declarative::reducePreference<Key>);
}

template <class Key>
AnyView AnyView::onPreferenceChange(std::function<void(const typename Key::Value&)> action) const {
  using Value = typename Key::Value;
  return declarative::describePreferenceReader(
      *this, typeid(Key), std::make_shared<const Value>(declarative::defaultValueOf<Key>()),
      [](const void* a, const void* b) {
        return *static_cast<const Value*>(a) == *static_cast<const Value*>(b);
      },
      [action = std::move(action)](const void* value) {
        action(*static_cast<const Value*>(value));
      });
}
