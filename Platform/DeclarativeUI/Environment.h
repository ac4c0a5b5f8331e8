#pragma once

#include <map>
#include <memory>
#include <optional>
#include <typeindex>

#include "Platform/DeclarativeUI/AnyView.h"
#include "Platform/DeclarativeUI/Color.h"
#include "Platform/DeclarativeUI/Font.h"
#include "Platform/DeclarativeUI/TextStyle.h"

class ButtonStyle;
class LabelStyle;
class ObservableObject;
class ToggleStyle;

namespace declarative {
// The default of an environment or preference key: its static
// `defaultValue()` function or its static `defaultValue` member.
template <class Key>
typename Key::Value defaultValueOf() {
  if constexpr (requires { Key::defaultValue(); }) {
    return Key::defaultValue();
  } else {
    return Key::defaultValue;
  }
}
}  // namespace declarative

// The values a view's ancestors set for its subtree. A key is a type with
// a `Value` type and a static `defaultValue()`:
//
//   struct AccentKey {
//     using Value = Color;
//     static Value defaultValue() { return Color::blue(); }
//   };
//   view.environment<AccentKey>(Color::red())       // sets it for the subtree
//   Environment<AccentKey> accent{this};            // reads it in a view
class EnvironmentValues {
 public:
  template <class Key>
  typename Key::Value get() const {
    const auto it = values_.find(typeid(Key));
    if (it == values_.end()) return declarative::defaultValueOf<Key>();
    return *std::static_pointer_cast<const typename Key::Value>(it->second);
  }
  template <class Key>
  void set(typename Key::Value value) {
    values_[typeid(Key)] = std::make_shared<const typename Key::Value>(std::move(value));
  }

  // Whether `other` holds these very values and objects (set by the same
  // modifiers' evaluations, not values found equal).
  bool isIdentical(const EnvironmentValues& other) const {
    return values_ == other.values_ && objects_ == other.objects_;
  }

  // The observable object of a type put in by `environmentObject`, or null.
  std::shared_ptr<ObservableObject> object(std::type_index type) const;
  void setObject(std::type_index type, std::shared_ptr<ObservableObject> object);

 private:
  std::map<std::type_index, std::shared_ptr<const void>> values_;
  std::map<std::type_index, std::shared_ptr<ObservableObject>> objects_;
};

// The built-in keys.
struct FontKey {
  using Value = std::optional<Font>;
  static Value defaultValue() { return std::nullopt; }
};
struct ForegroundColorKey {
  using Value = std::optional<Color>;
  static Value defaultValue() { return std::nullopt; }
};
struct TintKey {
  using Value = std::optional<Color>;
  static Value defaultValue() { return std::nullopt; }
};
struct LineLimitKey {
  using Value = std::optional<int>;
  static Value defaultValue() { return std::nullopt; }
};
struct KerningKey {
  using Value = CGFloat;
  static Value defaultValue() { return 0; }
};
struct TextCaseKey {
  using Value = std::optional<TextCase>;
  static Value defaultValue() { return std::nullopt; }
};
struct MultilineTextAlignmentKey {
  using Value = TextAlignment;
  static Value defaultValue() { return TextAlignment::leading; }
};
struct TruncationModeKey {
  using Value = TruncationMode;
  static Value defaultValue() { return TruncationMode::tail; }
};
struct ImageScaleKey {
  using Value = ImageScale;
  static Value defaultValue() { return ImageScale::medium; }
};
struct IsEnabledKey {
  using Value = bool;
  static Value defaultValue() { return true; }
};
struct RedactionReasonsKey {
  using Value = RedactionReasons;
  static Value defaultValue() { return {}; }
};
struct ButtonStyleKey {
  using Value = std::shared_ptr<const ButtonStyle>;
  static Value defaultValue() { return nullptr; }
};
struct ToggleStyleKey {
  using Value = std::shared_ptr<const ToggleStyle>;
  static Value defaultValue() { return nullptr; }
};
struct LabelStyleKey {
  using Value = std::shared_ptr<const LabelStyle>;
  static Value defaultValue() { return nullptr; }
};
