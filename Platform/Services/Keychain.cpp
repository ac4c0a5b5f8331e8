/*
 * Implements the keychain calls on a map keyed by service and account, each call holding one mutex
 * throughout. Updating and adding stay distinct: neither falls back to the other.
 */
#include "Platform/Services/Keychain.h"

OSStatus InMemoryKeychain::copyMatching(const KeychainItemQuery& query, Data& value) {
  std::lock_guard lock(mutex_);
  auto found = items_.find(query);
  if (found == items_.end()) return errSecItemNotFound;
  // Reached on a match; otherwise the caller's `value` is left as it was.
  value = found->second;
  return errSecSuccess;
}

OSStatus InMemoryKeychain::update(const KeychainItemQuery& query, const Data& value) {
  std::lock_guard lock(mutex_);
  auto found = items_.find(query);
  if (found == items_.end()) return errSecItemNotFound;
  found->second = value;
  return errSecSuccess;
}

OSStatus InMemoryKeychain::add(const KeychainItemQuery& query, const Data& value) {
  std::lock_guard lock(mutex_);
  // On a duplicate, emplace keeps the stored value.
  return items_.emplace(query, value).second ? errSecSuccess : errSecDuplicateItem;
}

OSStatus InMemoryKeychain::deleteItem(const KeychainItemQuery& query) {
  std::lock_guard lock(mutex_);
  return items_.erase(query) > 0 ? errSecSuccess : errSecItemNotFound;
}

std::map<KeychainItemQuery, Data> InMemoryKeychain::items() const {
  std::lock_guard lock(mutex_);
  return items_;
}
