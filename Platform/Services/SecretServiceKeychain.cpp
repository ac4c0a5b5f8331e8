#include "Platform/Services/SecretServiceKeychain.h"

#include <libsecret/secret.h>

#include <memory>
#include <mutex>

#include "Platform/Dispatch/DispatchOnce.h"
#include "Platform/Foundation/UniqueHandle.h"

namespace {

using UniqueSecretValue = UniqueHandle<SecretValue, secret_value_unref>;
using UniqueGError = UniqueHandle<GError, g_error_free>;
using UniqueAttributes = UniqueHandle<GHashTable, g_hash_table_unref>;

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

// The keychain status of a libsecret failure.
OSStatus statusOf(const GError& error) {
  if (error.domain == SECRET_ERROR && error.code == SECRET_ERROR_IS_LOCKED) {
    return errSecInteractionNotAllowed;
  }
  return errSecNotAvailable;
}

// The attributes that name the query's item under the app's schema.
UniqueAttributes attributesOf(const KeychainItemQuery& query) {
  return UniqueAttributes(secret_attributes_build(&schema(), "service", query.service.c_str(),
                                                  "account", query.account.c_str(),
                                                  static_cast<char*>(nullptr)));
}

// The connection prepare() opens, kept for the process's life; the calls go through its service,
// whose session is open already (libsecret's password functions would go through a service of
// their own, opened by the first call with a key exchange of its own). Whichever thread takes the
// opening first opens it: the global queue's worker that prepare() offers it to, or a keychain's
// first call when that comes before the worker has started (a busy machine may start it late); any
// other call waits for it.
// A process whose session bus cannot be reached (no address, and none that D-Bus can start)
// reaches none later: its address is fixed when it starts. The calls then fail at once instead of
// trying to start a bus each time (gio runs dbus-launch for every try where a display is named).
struct SecretServiceConnection {
  std::once_flag started;
  std::shared_ptr<DispatchOnce> opening;
  SecretService* service = nullptr;
  bool noSessionBus = false;
};

SecretServiceConnection& secretServiceConnection() {
  static auto* connection = new SecretServiceConnection;
  return *connection;
}

// Whether the calls may reach the Secret Service (false when the process has no session bus),
// and through which `service`: the one prepare() opened, or none when it could not (the calls
// then connect as libsecret's default service does).
bool waitForPreparedConnection(SecretService*& service) {
  SecretServiceConnection& connection = secretServiceConnection();
  // Also waits for a prepare() under way on another thread.
  std::call_once(connection.started, [] {});
  if (connection.opening) connection.opening->perform();
  service = connection.service;
  return !connection.noSessionBus;
}

}  // namespace

void SecretServiceKeychain::prepare() {
  SecretServiceConnection& connection = secretServiceConnection();
  std::call_once(connection.started, [&connection] {
    connection.opening = std::make_shared<DispatchOnce>([&connection] {
      // Any other failure is left to the calls, which report it as they would have.
      GError* failure = nullptr;
      GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &failure);
      if (bus == nullptr) {
        connection.noSessionBus = true;
        if (failure) g_error_free(failure);
        return;
      }
      g_object_unref(bus);
      connection.service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &failure);
      if (failure) g_error_free(failure);
    });
    DispatchOnce::takeAsync(connection.opening, DispatchQueue::global(DispatchQoS::userInitiated));
  });
}

OSStatus SecretServiceKeychain::copyMatching(const KeychainItemQuery& query, Data& value) {
  SecretService* service = nullptr;
  if (!waitForPreparedConnection(service)) return errSecNotAvailable;
  GError* failure = nullptr;
  const UniqueSecretValue secret(
      secret_service_lookup_sync(service, &schema(), attributesOf(query).get(), nullptr, &failure));
  const UniqueGError error(failure);
  if (error) return statusOf(*error);
  if (!secret) return errSecItemNotFound;
  gsize length = 0;
  const gchar* bytes = secret_value_get(secret.get(), &length);
  value = Data(bytes, length);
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
  SecretService* service = nullptr;
  if (!waitForPreparedConnection(service)) return errSecNotAvailable;
  GError* failure = nullptr;
  gboolean removed =
      secret_service_clear_sync(service, &schema(), attributesOf(query).get(), nullptr, &failure);
  const UniqueGError error(failure);
  if (error) return statusOf(*error);
  return removed ? errSecSuccess : errSecItemNotFound;
}

OSStatus SecretServiceKeychain::store(const KeychainItemQuery& query, const Data& value) {
  SecretService* service = nullptr;
  if (!waitForPreparedConnection(service)) return errSecNotAvailable;
  const UniqueSecretValue secret(secret_value_new(reinterpret_cast<const gchar*>(value.data()),
                                                  static_cast<gssize>(value.count()),
                                                  "application/octet-stream"));
  std::string label = query.service + " (" + query.account + ")";
  GError* failure = nullptr;
  secret_service_store_sync(service, &schema(), attributesOf(query).get(),
                            SECRET_COLLECTION_DEFAULT, label.c_str(), secret.get(), nullptr,
                            &failure);
  const UniqueGError error(failure);
  if (error) return statusOf(*error);
  return errSecSuccess;
}
