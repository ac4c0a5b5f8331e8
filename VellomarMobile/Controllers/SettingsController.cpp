/*
 * Maps settings keys to their stored names, and reads, writes and clears the values kept under
 * them. The typed accessors go through value and setValue, so each read supplies its own fallback
 * and nothing is cached here. At sign-in the address is lower-cased and compared with the stored
 * one; a difference runs clearSettings, which sends each key outside the kept groups to
 * deleteValue. The explicit instantiations at the end let callers use the common types without the
 * JSON coding header.
 */
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Controllers/SettingsControllerCoding.h"

#include <algorithm>

#include "Platform/Foundation/String.h"
#include "VellomarMobile/Models/Contacts/ContactOption.h"

// Both clearSettings and settingsKey walk this list, so a new enumerator must be added here too:
// one left out would survive a change of user and could not be found by its text.
const std::vector<SettingsKey>& allSettingsKeys() {
  static const std::vector<SettingsKey> keys = {
      SettingsKey::isCorporate,         SettingsKey::isFirstRun,
      SettingsKey::lastLoggedInUserId,  SettingsKey::isBiometricsRegistered,
      SettingsKey::isBiometricsEnabled, SettingsKey::hideDashboard,
      SettingsKey::recentSearches,      SettingsKey::recentCandidates,
      SettingsKey::recentContacts,      SettingsKey::recentCompanies,
      SettingsKey::recentJobs,          SettingsKey::recentAll,
      SettingsKey::taskFilter,          SettingsKey::callPreferences,
      SettingsKey::emailPreferences,
  };
  return keys;
}

// The text is the name a value is stored under, so changing one strands what devices already hold.
// Texts must also stay distinct, because settingsKey returns the first match.
std::string rawValue(SettingsKey key) {
  switch (key) {
    case SettingsKey::isCorporate:
      return "isCorporate";
    case SettingsKey::isFirstRun:
      return "isFirstRun";
    case SettingsKey::lastLoggedInUserId:
      return "lastLoggedInUserId";
    case SettingsKey::isBiometricsRegistered:
      return "isBiometricsRegistered";
    case SettingsKey::isBiometricsEnabled:
      return "isBiometricsEnabled";
    case SettingsKey::hideDashboard:
      return "hideDashboard";
    case SettingsKey::recentSearches:
      return "recentSearches";
    case SettingsKey::recentCandidates:
      return "recentCandidates";
    case SettingsKey::recentContacts:
      return "recentContacts";
    case SettingsKey::recentCompanies:
      return "recentCompanies";
    case SettingsKey::recentJobs:
      return "recentJobs";
    case SettingsKey::recentAll:
      return "recentAll";
    case SettingsKey::taskFilter:
      return "taskFilter";
    case SettingsKey::callPreferences:
      return "callPreferences";
    case SettingsKey::emailPreferences:
      return "emailPreferences";
  }
  // Reached only by a value outside the enumerators, since each of them has a case above.
  return {};
}

// Searches through rawValue, so the two directions cannot disagree. The match is exact and
// case-sensitive: "taskFilter" finds its key, "taskfilter" finds none.
std::optional<SettingsKey> settingsKey(std::string_view text) {
  for (SettingsKey key : allSettingsKeys()) {
    if (rawValue(key) == text) return key;
  }
  return std::nullopt;
}

SettingsController::SettingsController()
    : SettingsController(UserDefaults::withSuiteName(suiteName)) {}

SettingsController::SettingsController(std::shared_ptr<UserDefaults> defaults)
    : defaults_(std::move(defaults)) {}

void SettingsController::resetSettingsForNewUserIfNeeded(std::string_view email) {
  std::string userId = lowercased(email);
  // An absent stored id never equals a text, so a first sign-in also clears. "ANN" after "ann"
  // counts as the same user and returns here.
  if (lastLoggedInUserId() == userId) return;
  clearSettings();
  // Stored after the clearing, since the key groups can be replaced: if none held
  // lastLoggedInUserId, clearing second would erase the new id.
  setLastLoggedInUserId(userId);
}

void SettingsController::clearSettings() {
  // The groups are read through their virtual getters, so an override or a setter changes what
  // survives. With the default groups four of the fifteen keys are kept and eleven go to
  // deleteValue.
  std::vector<SettingsKey> kept = testingKeys();
  for (const auto& group : {configurationKeys(), userKeys()}) {
    kept.insert(kept.end(), group.begin(), group.end());
  }
  for (SettingsKey key : allSettingsKeys()) {
    if (std::find(kept.begin(), kept.end(), key) == kept.end()) deleteValue(key);
  }
}

void SettingsController::deleteValue(SettingsKey key) {
  // Without a suite this does nothing, and a key with no stored object is not removed again.
  if (defaults_ && defaults_->object(rawValue(key))) defaults_->removeObject(rawValue(key));
}

std::optional<bool> SettingsController::isCorporate() const {
  return value<bool>(SettingsKey::isCorporate);
}

void SettingsController::setIsCorporate(std::optional<bool> flag) {
  // An empty optional is passed on and deletes the key, so absent stays distinct from a stored
  // false.
  setValue(flag, SettingsKey::isCorporate);
}

std::optional<bool> SettingsController::isFirstRun() const {
  return value<bool>(SettingsKey::isFirstRun);
}

void SettingsController::setIsFirstRun(std::optional<bool> flag) {
  setValue(flag, SettingsKey::isFirstRun);
}

std::optional<std::string> SettingsController::lastLoggedInUserId() const {
  return value<std::string>(SettingsKey::lastLoggedInUserId);
}

void SettingsController::setLastLoggedInUserId(const std::optional<std::string>& userId) {
  setValue(userId, SettingsKey::lastLoggedInUserId);
}

bool SettingsController::isBiometricsRegistered() const {
  // The dereference relies on value returning the given default when nothing readable is stored;
  // without that argument it could hit an empty optional.
  return *value<bool>(SettingsKey::isBiometricsRegistered, false);
}

void SettingsController::setIsBiometricsRegistered(bool flag) {
  // Wrapped because setValue deduces its type from an optional, which a plain bool would not
  // match.
  setValue(std::optional(flag), SettingsKey::isBiometricsRegistered);
}

bool SettingsController::isBiometricsEnabled() const {
  return *value<bool>(SettingsKey::isBiometricsEnabled, true);
}

void SettingsController::setIsBiometricsEnabled(bool flag) {
  setValue(std::optional(flag), SettingsKey::isBiometricsEnabled);
}

bool SettingsController::hideDashboard() const {
  return *value<bool>(SettingsKey::hideDashboard, false);
}

void SettingsController::setHideDashboard(bool flag) {
  setValue(std::optional(flag), SettingsKey::hideDashboard);
}

TaskFilter SettingsController::taskFilter() const {
  // The default filter is built on every call, even when a stored one is found.
  return *value<TaskFilter>(SettingsKey::taskFilter, TaskFilter::defaultValue());
}

void SettingsController::setTaskFilter(const TaskFilter& filter) {
  setValue(std::optional(filter), SettingsKey::taskFilter);
}

// Each pair here answers an extern declaration in the header; a type declared there but not
// instantiated here would fail at link time.
template std::optional<bool> SettingsController::value(SettingsKey, std::optional<bool>) const;
template void SettingsController::setValue(const std::optional<bool>&, SettingsKey);
template std::optional<std::string> SettingsController::value(SettingsKey,
                                                              std::optional<std::string>) const;
template void SettingsController::setValue(const std::optional<std::string>&, SettingsKey);
template std::optional<TaskFilter> SettingsController::value(SettingsKey,
                                                             std::optional<TaskFilter>) const;
template void SettingsController::setValue(const std::optional<TaskFilter>&, SettingsKey);
// No accessor above uses ContactOption; this pair serves callers that use value and setValue
// directly.
template std::optional<ContactOption> SettingsController::value(SettingsKey,
                                                                std::optional<ContactOption>) const;
template void SettingsController::setValue(const std::optional<ContactOption>&, SettingsKey);
