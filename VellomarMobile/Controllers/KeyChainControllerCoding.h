/*
 * Defines the session templates, which turn a session into JSON text and back around the
 * controller's `getValue` and `setValue`. Text that fails to decode reads as no session.
 */
#pragma once

#include <iostream>
#include <optional>
#include <string>

#include "Platform/Foundation/JSONCoding.h"
#include "VellomarMobile/Controllers/KeyChainController.h"

// The stored session's JSON form.

template <class Session>
std::optional<Session> KeyChainController::dataAPI() const {
  std::optional<std::string> json = getValue(KeyChainKey::dataAPI);
  if (!json) {
    std::cout << "NO DATA API" << std::endl;
    return std::nullopt;
  }
  try {
    return JSONDecoder().decode<Session>(*json);
  } catch (const DecodingError&) {
    return std::nullopt;
  }
}

template <class Session>
OSStatus KeyChainController::setDataAPI(const std::optional<Session>& session) {
  if (!session) return setValue(std::nullopt, KeyChainKey::dataAPI);
  std::optional<std::string> json;
  try {
    json = JSONEncoder().encodeToString(*session);
  } catch (const EncodingError&) {
  }
  // After a failed encoding `json` is empty, so this call deletes the stored session instead of
  // leaving an outdated one. The caller then gets errSecParam, whatever the deletion answered.
  const OSStatus status = setValue(json, KeyChainKey::dataAPI);
  return json ? status : errSecParam;
}
