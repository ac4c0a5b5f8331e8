#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/JSONCoding.h"
#include "VellomarMobile/Controllers/SettingsController.h"

// The settings' typed reads and writes: values as JSON texts, dates in
// ISO 8601 without fractions.

inline JSONEncoder settingsEncoder() {
  JSONEncoder encoder;
  encoder.dateEncodingStrategy = DateEncodingStrategy::iso8601();
  return encoder;
}

inline JSONDecoder settingsDecoder() {
  JSONDecoder decoder;
  decoder.dateDecodingStrategy = DateDecodingStrategy::iso8601();
  return decoder;
}

template <class T>
std::optional<T> SettingsController::value(SettingsKey key, std::optional<T> defaultValue) const {
  if (!defaults_) return defaultValue;
  std::optional<std::string> text = defaults_->string(rawValue(key));
  if (!text) return defaultValue;
  try {
    return settingsDecoder().decode<T>(*text);
  } catch (const DecodingError&) {
    return defaultValue;
  }
}

template <class T>
void SettingsController::setValue(const std::optional<T>& value, SettingsKey key) {
  if (!value) {
    deleteValue(key);
    return;
  }
  std::string text;
  try {
    text = settingsEncoder().encodeToString(*value);
  } catch (const EncodingError&) {
    return;
  }
  if (defaults_) defaults_->set(std::string_view(text), rawValue(key));
}

template <class T>
std::optional<std::vector<T>> SettingsController::list(
    SettingsKey key, std::optional<std::vector<T>> defaultValue) const {
  std::optional<std::string> text = value<std::string>(key);
  if (!text) return defaultValue;
  try {
    return settingsDecoder().decode<std::vector<T>>(*text);
  } catch (const DecodingError&) {
    return defaultValue;
  }
}

template <class T>
void SettingsController::setList(const std::optional<std::vector<T>>& list, SettingsKey key) {
  if (!list) {
    deleteValue(key);
    return;
  }
  std::string text;
  try {
    text = settingsEncoder().encodeToString(*list);
  } catch (const EncodingError&) {
    deleteValue(key);
    return;
  }
  setValue(std::optional(text), key);
}
