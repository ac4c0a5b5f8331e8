#pragma once

#include <string>

#include "Platform/Services/Keychain.h"

// Keeps generic-password items in the desktop Secret Service (GNOME Keyring,
// KWallet) through libsecret. Items carry the app's own schema with the
// attributes "service" and "account", so lookups and deletions only ever
// match this app's items, never other programs' secrets.
//
// A call that meets a prompt of the service (to unlock the collection, or to
// make a first keyring) waits on the calling thread until the user answers
// it, so calls belong off the main thread; a prompt the user dismisses
// answers errSecUserCanceled, a collection that stays locked
// errSecInteractionNotAllowed. Each call hears only the service's answer to
// its own prompts: calls on several threads at once wait on theirs apart, and
// no other program's prompt ends them.
class SecretServiceKeychain final : public Keychain {
 public:
  // The schema name under which every item is stored.
  static constexpr const char* schemaName = "com.vellomar.VellomarMobile.GenericPassword";

  // Connects to the Secret Service and opens its session on a worker of the
  // global queue, so that a start spends the connection's time (a session
  // bus started on demand, the session's key exchange) while the main thread
  // does other work. A keychain's first call waits for it (or opens it, when
  // nothing prepared it); if it failed, each call connects as it would
  // without it, but for a process without a session bus, whose calls answer
  // errSecNotAvailable at once. Later calls do nothing.
  static void prepare();

  OSStatus copyMatching(const KeychainItemQuery& query, Data& value) override;
  OSStatus update(const KeychainItemQuery& query, const Data& value) override;
  OSStatus add(const KeychainItemQuery& query, const Data& value) override;
  OSStatus deleteItem(const KeychainItemQuery& query) override;

 private:
  OSStatus store(const KeychainItemQuery& query, const Data& value);
};
