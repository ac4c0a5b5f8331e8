#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Models/Tasks/TaskFilter.h"

enum class ContactOption;

// The keys of the settings store, in their order. Each key's text is its name.
enum class SettingsKey {
  isCorporate,
  isFirstRun,
  lastLoggedInUserId,
  isBiometricsRegistered,
  isBiometricsEnabled,
  hideDashboard,
  recentSearches,
  recentCandidates,
  recentContacts,
  recentCompanies,
  recentJobs,
  recentAll,
  taskFilter,
  callPreferences,
  emailPreferences,
};

// Every key, in declaration order.
const std::vector<SettingsKey>& allSettingsKeys();
std::string rawValue(SettingsKey key);
// The key named by the text; none for any other text.
std::optional<SettingsKey> settingsKey(std::string_view rawValue);

// The app's store of device flags, user preferences and recently viewed
// records, in the defaults suite "VellomarMobile". It keeps nothing in
// memory: every read decodes from the suite and every write goes straight to
// it, so values survive restarts and every reader sees a write at once.
//
// Values are stored as JSON texts (ISO 8601 dates without fractions); a
// list is stored as the JSON text of its JSON array text. A value that is
// missing, not a text or not readable as the type reads as the default
// given, silently, and stays as it is.
//
// The record lists and the record-typed preferences are read and written
// with `value`/`setValue` and `list`/`setList` under their keys;
// "recentSearches" has no stored form: nothing reads or writes it, and a
// change of user removes it with the other user keys.
class SettingsController : public ObservableObject {
 public:
  static constexpr std::string_view suiteName = "VellomarMobile";

  // The suite "VellomarMobile".
  SettingsController();
  // Another suite (none: reads give defaults, writes do nothing).
  explicit SettingsController(std::shared_ptr<UserDefaults> defaults);

  SettingsController(const SettingsController&) = delete;
  SettingsController& operator=(const SettingsController&) = delete;

  // The keys that survive a change of user, in three groups.
  virtual std::vector<SettingsKey> testingKeys() const { return testingKeys_; }
  virtual std::vector<SettingsKey> configurationKeys() const { return configurationKeys_; }
  virtual std::vector<SettingsKey> userKeys() const { return userKeys_; }
  virtual void setTestingKeys(std::vector<SettingsKey> keys) { testingKeys_ = std::move(keys); }
  virtual void setConfigurationKeys(std::vector<SettingsKey> keys) {
    configurationKeys_ = std::move(keys);
  }
  virtual void setUserKeys(std::vector<SettingsKey> keys) { userKeys_ = std::move(keys); }

  // After a sign-in: when the user's lower-cased e-mail address differs
  // from the last signed-in user's (or none is stored), clears the settings
  // and remembers the new address. Nothing happens without a user. Any
  // record whose `user.email` is the address will do.
  template <class CurrentUser>
  void resetSettingsForNewUserIfNeeded(const std::optional<CurrentUser>& user) {
    if (user) resetSettingsForNewUserIfNeeded(std::string_view(user->user.email));
  }
  virtual void resetSettingsForNewUserIfNeeded(std::string_view email);
  // Removes every key outside the three groups.
  virtual void clearSettings();
  virtual void deleteValue(SettingsKey key);

  // A value in its JSON form. The typed reads and writes are made in
  // SettingsController.cpp for bool, text, `TaskFilter` and `ContactOption`
  // (declared below); other types need SettingsControllerCoding.h.
  template <class T>
  std::optional<T> value(SettingsKey key, std::optional<T> defaultValue = std::nullopt) const;
  // Stores the value's JSON text; nothing deletes the key. A value that
  // cannot be written leaves the stored one as it was.
  template <class T>
  void setValue(const std::optional<T>& value, SettingsKey key);

  // A list in its double JSON form; an empty list reads as empty, not absent.
  template <class T>
  std::optional<std::vector<T>> list(
      SettingsKey key, std::optional<std::vector<T>> defaultValue = std::nullopt) const;
  // Stores the list; nothing, or a list that cannot be written, deletes the key.
  template <class T>
  void setList(const std::optional<std::vector<T>>& list, SettingsKey key);

  virtual std::optional<bool> isCorporate() const;
  virtual void setIsCorporate(std::optional<bool> value);
  // Absent before the first run has been recorded.
  virtual std::optional<bool> isFirstRun() const;
  virtual void setIsFirstRun(std::optional<bool> value);
  // The lower-cased e-mail address of the last signed-in user.
  virtual std::optional<std::string> lastLoggedInUserId() const;
  virtual void setLastLoggedInUserId(const std::optional<std::string>& value);
  virtual bool isBiometricsRegistered() const;  // false when absent
  virtual void setIsBiometricsRegistered(bool value);
  virtual bool isBiometricsEnabled() const;  // true when absent
  virtual void setIsBiometricsEnabled(bool value);
  virtual bool hideDashboard() const;  // false when absent
  virtual void setHideDashboard(bool value);
  // The task list's filter; the default one when none is stored or the
  // stored one cannot be read.
  virtual TaskFilter taskFilter() const;
  virtual void setTaskFilter(const TaskFilter& filter);

 private:
  std::shared_ptr<UserDefaults> defaults_;
  std::vector<SettingsKey> testingKeys_ = {SettingsKey::isCorporate};
  std::vector<SettingsKey> configurationKeys_ = {SettingsKey::isFirstRun,
                                                 SettingsKey::isBiometricsRegistered};
  std::vector<SettingsKey> userKeys_ = {SettingsKey::lastLoggedInUserId};
};

// The value types the app reads and writes, made once in
// SettingsController.cpp, so that their callers need no JSON coding.
extern template std::optional<bool> SettingsController::value(SettingsKey,
                                                              std::optional<bool>) const;
extern template void SettingsController::setValue(const std::optional<bool>&, SettingsKey);
extern template std::optional<std::string> SettingsController::value(
    SettingsKey, std::optional<std::string>) const;
extern template void SettingsController::setValue(const std::optional<std::string>&, SettingsKey);
extern template std::optional<TaskFilter> SettingsController::value(
    SettingsKey, std::optional<TaskFilter>) const;
extern template void SettingsController::setValue(const std::optional<TaskFilter>&, SettingsKey);
extern template std::optional<ContactOption> SettingsController::value(
    SettingsKey, std::optional<ContactOption>) const;
extern template void SettingsController::setValue(const std::optional<ContactOption>&, SettingsKey);
