#include "Platform/Services/SecretServiceKeychain.h"

#include <libsecret/secret.h>

namespace {

const SecretSchema& schema() {
  static const SecretSchema value = [] {
    SecretSchema made{};
    made.name = SecretServiceKeychain::schemaName;
    made.flags = SECRET_SCHEMA_NONE;
    made.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
    made.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return made;
  }();
  return value;
}

// Turns a libsecret failure into a keychain status and releases the error.
OSStatus statusOf(GError* error) {
  OSStatus status = errSecNotAvailable;
  if (error->domain == SECRET_ERROR && error->code == SECRET_ERROR_IS_LOCKED) {
    status = errSecInteractionNotAllowed;
  }
  g_error_free(error);
  return status;
}

}  // namespace

OSStatus SecretServiceKeychain::copyMatching(const KeychainItemQuery& query, Data& value) {
  GError* error = nullptr;
  SecretValue* secret = secret_password_lookup_binary_sync(
      &schema(), nullptr, &error, "service", query.service.c_str(), "account",
      query.account.c_str(), static_cast<char*>(nullptr));
  if (error != nullptr) return statusOf(error);
  if (secret == nullptr) return errSecItemNotFound;
  gsize length = 0;
  const gchar* bytes = secret_value_get(secret, &length);
  value = Data(bytes, length);
  secret_value_unref(secret);
  return errSecSuccess;
}

OSStatus SecretServiceKeychain::update(const KeychainItemQuery& query, const Data& value) {
  Data current;
  OSStatus status = copyMatching(query, current);
  if (status != errSecSuccess) return status;
  return store(query, value);
}

OSStatus SecretServiceKeychain::add(const KeychainItemQuery& query, const Data& value) {
  Data current;
  OSStatus status = copyMatching(query, current);
  if (status == errSecSuccess) return errSecDuplicateItem;
  if (status != errSecItemNotFound) return status;
  return store(query, value);
}

OSStatus SecretServiceKeychain::deleteItem(const KeychainItemQuery& query) {
  GError* error = nullptr;
  gboolean removed =
      secret_password_clear_sync(&schema(), nullptr, &error, "service", query.service.c_str(),
                                 "account", query.account.c_str(), static_cast<char*>(nullptr));
  if (error != nullptr) return statusOf(error);
  return removed ? errSecSuccess : errSecItemNotFound;
}

OSStatus SecretServiceKeychain::store(const KeychainItemQuery& query, const Data& value) {
  SecretValue* secret =
      secret_value_new(reinterpret_cast<const gchar*>(value.data()),
                       static_cast<gssize>(value.count()), "application/octet-stream");
  std::string label = query.service + " (" + query.account + ")";
  GError* error = nullptr;
  secret_password_store_binary_sync(&schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret,
                                    nullptr, &error, "service", query.service.c_str(), "account",
                                    query.account.c_str(), static_cast<char*>(nullptr));
  secret_value_unref(secret);
  if (error != nullptr) return statusOf(error);
  return errSecSuccess;
}
