#pragma once

#include <string>

#include "Platform/Services/Keychain.h"

// Keeps generic-password items in the desktop Secret Service (GNOME Keyring,
// KWallet) through libsecret. Items carry the app's own schema with the
// attributes "service" and "account", so lookups and deletions only ever
// match this app's items, never other programs' secrets.
class SecretServiceKeychain final : public Keychain {
 public:
  // The schema name under which every item is stored.
  static constexpr const char* schemaName = "com.vellomar.VellomarMobile.GenericPassword";

  OSStatus copyMatching(const KeychainItemQuery& query, Data& value) override;
  OSStatus update(const KeychainItemQuery& query, const Data& value) override;
  OSStatus add(const KeychainItemQuery& query, const Data& value) override;
  OSStatus deleteItem(const KeychainItemQuery& query) override;

 private:
  OSStatus store(const KeychainItemQuery& query, const Data& value);
};
