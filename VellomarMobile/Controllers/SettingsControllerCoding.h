#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/JSONCoding.h"
#include "VellomarMobile/Controllers/SettingsController.h"

// The settings' typed reads and writes: values as JSON texts, dates in
// ISO 8601 without fractions. SettingsController.cpp instantiates them for
// the app's own value types (see SettingsController.h); only code that
// stores a type of its own (the record lists, tests) includes this.

namespace settings_coding {

// The value the text reads as; the default when there is no text or it does
// not read as a T.
template <class T>
std::optional<T> decoded(const std::optional<std::string>& text, std::optional<T> defaultValue) {
  if (!text) return defaultValue;
  JSONDecoder decoder;
  decoder.dateDecodingStrategy = DateDecodingStrategy::iso8601();
  try {
    return decoder.decode<T>(*text);
  } catch (const DecodingError&) {
    return defaultValue;
  }
}

// The value's JSON text; none when it cannot be written.
template <class T>
std::optional<std::string> encoded(const T& value) {
  JSONEncoder encoder;
  encoder.dateEncodingStrategy = DateEncodingStrategy::iso8601();
  try {
    return encoder.encodeToString(value);
  } catch (const EncodingError&) {
    return std::nullopt;
  }
}

}  // namespace settings_coding

template <class T>
std::optional<T> SettingsController::value(SettingsKey key, std::optional<T> defaultValue) const {
  if (!defaults_) return defaultValue;
  return settings_coding::decoded<T>(defaults_->string(rawValue(key)), std::move(defaultValue));
}

template <class T>
void SettingsController::setValue(const std::optional<T>& value, SettingsKey key) {
  if (!value) {
    deleteValue(key);
    return;
  }
  std::optional<std::string> text = settings_coding::encoded(*value);
  if (text && defaults_) defaults_->set(std::string_view(*text), rawValue(key));
}

// A list is the text value holding its array's JSON text: the same two
// steps as any value, once for the array and once for the text.
template <class T>
std::optional<std::vector<T>> SettingsController::list(
    SettingsKey key, std::optional<std::vector<T>> defaultValue) const {
  return settings_coding::decoded<std::vector<T>>(value<std::string>(key), std::move(defaultValue));
}

template <class T>
void SettingsController::setList(const std::optional<std::vector<T>>& list, SettingsKey key) {
  if (!list) {
    deleteValue(key);
    return;
  }
  std::optional<std::string> text = settings_coding::encoded(*list);
  if (!text) {
    deleteValue(key);
    return;
  }
  setValue(text, key);
}
