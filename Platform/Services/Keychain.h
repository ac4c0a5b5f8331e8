#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Foundation/Data.h"

// Result code of a keychain call, with the values the platform's keychain uses.
using OSStatus = std::int32_t;

inline constexpr OSStatus errSecSuccess = 0;
// The user dismissed the prompt the call met (to unlock or create a keyring).
inline constexpr OSStatus errSecUserCanceled = -128;
inline constexpr OSStatus errSecParam = -50;
inline constexpr OSStatus errSecNotAvailable = -25291;
inline constexpr OSStatus errSecDuplicateItem = -25299;
inline constexpr OSStatus errSecItemNotFound = -25300;
inline constexpr OSStatus errSecInteractionNotAllowed = -25308;

// Identifies one generic-password item: the owning service and the account
// within it.
struct KeychainItemQuery {
  std::string service;
  std::string account;

  friend bool operator==(const KeychainItemQuery&, const KeychainItemQuery&) = default;
  friend auto operator<=>(const KeychainItemQuery&, const KeychainItemQuery&) = default;
};

// A store of generic-password items. Values are raw bytes; callers decide
// how to read them. Every call is synchronous and reports its outcome as a
// status: errSecItemNotFound when no item matches, errSecSuccess on success.
class Keychain {
 public:
  virtual ~Keychain() = default;

  // Reads the value of the matching item into `value`.
  virtual OSStatus copyMatching(const KeychainItemQuery& query, Data& value) = 0;
  // Replaces the value of an existing item; errSecItemNotFound when none exists.
  virtual OSStatus update(const KeychainItemQuery& query, const Data& value) = 0;
  // Adds a new item; errSecDuplicateItem when one exists already.
  virtual OSStatus add(const KeychainItemQuery& query, const Data& value) = 0;
  // Deletes the matching item; errSecItemNotFound when none exists.
  virtual OSStatus deleteItem(const KeychainItemQuery& query) = 0;
};

// Keeps items in memory only: for tests and design-time roots, so that they
// never write a real keyring.
class InMemoryKeychain final : public Keychain {
 public:
  OSStatus copyMatching(const KeychainItemQuery& query, Data& value) override;
  OSStatus update(const KeychainItemQuery& query, const Data& value) override;
  OSStatus add(const KeychainItemQuery& query, const Data& value) override;
  OSStatus deleteItem(const KeychainItemQuery& query) override;

  // Every stored item, for inspection.
  std::map<KeychainItemQuery, Data> items() const;

 private:
  mutable std::mutex mutex_;
  std::map<KeychainItemQuery, Data> items_;
};
