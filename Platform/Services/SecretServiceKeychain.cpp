#include "Platform/Services/SecretServiceKeychain.h"

#include <libsecret/secret.h>

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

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
  if (g_error_matches(&error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) return errSecUserCanceled;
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
  // Opens the connection here when nothing prepared it; also waits for a
  // prepare() under way on another thread.
  SecretServiceKeychain::prepare();
  if (connection.opening) connection.opening->perform();
  service = connection.service;
  return !connection.noSessionBus;
}

// One call to the Secret Service, run on a main context of its own on the
// calling thread, watching the prompts the service opens meanwhile (to unlock
// the collection, or to make a new keyring). While a prompt is up the call
// waits, as long as the user takes. A prompt the user dismisses ends the call
// at once with errSecUserCanceled: libsecret itself reports such a store as
// stored, or never ends it, depending on how the service words the
// dismissal. The watch hears every prompt of the service on the connection:
// a call that runs while another thread's prompt is dismissed ends with it,
// as the user declined the keyring.
class WatchedCall {
 public:
  // Starts the call with `callback` and the call as its user data.
  using Start = std::function<void(GCancellable*, GAsyncReadyCallback, gpointer)>;
  // Reads the call's result; returns what the caller wants to know, and sets
  // the error on failure.
  using Finish = std::function<void(GAsyncResult*, GError**)>;

  static OSStatus run(SecretService* service, const Start& start, const Finish& finish) {
    // Shared with the callbacks, which may outlive the call: a call whose
    // prompt was dismissed leaves libsecret's operation behind.
    auto* call = new WatchedCall(finish);
    GMainContext* context = g_main_context_new();
    g_main_context_push_thread_default(context);
    GDBusConnection* bus = service ? g_dbus_proxy_get_connection(G_DBUS_PROXY(service)) : nullptr;
    guint watch = 0;
    if (bus) {
      call->ref();
      watch = g_dbus_connection_signal_subscribe(
          bus, nullptr, "org.freedesktop.Secret.Prompt", "Completed", nullptr, nullptr,
          G_DBUS_SIGNAL_FLAGS_NONE, &WatchedCall::promptCompleted, call, &WatchedCall::unref);
    }
    call->ref();
    start(call->cancellable_, &WatchedCall::finished, call);
    while (!call->finished_ && !call->dismissed_) g_main_context_iteration(context, TRUE);
    // A dismissal signalled with the answer is seen before the answer is taken.
    while (g_main_context_iteration(context, FALSE)) {
    }
    OSStatus status = errSecSuccess;
    if (call->dismissed_) {
      g_cancellable_cancel(call->cancellable_);
      status = errSecUserCanceled;
    } else if (call->error_) {
      status = statusOf(*call->error_);
    }
    // An operation left behind never reaches the caller's variables.
    call->finish_ = nullptr;
    if (watch) g_dbus_connection_signal_unsubscribe(bus, watch);
    // The watch lets go of the call on this context.
    while (g_main_context_iteration(context, FALSE)) {
    }
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
    unref(call);
    return status;
  }

 private:
  explicit WatchedCall(Finish finish)
      : finish_(std::move(finish)), cancellable_(g_cancellable_new()) {}
  ~WatchedCall() {
    if (error_) g_error_free(error_);
    g_object_unref(cancellable_);
  }

  void ref() { ++references_; }
  static void unref(gpointer data) {
    auto* call = static_cast<WatchedCall*>(data);
    if (--call->references_ == 0) delete call;
  }

  static void finished(GObject*, GAsyncResult* result, gpointer data) {
    auto* call = static_cast<WatchedCall*>(data);
    if (!call->dismissed_ && call->finish_) call->finish_(result, &call->error_);
    call->finish_ = nullptr;
    call->finished_ = true;
    unref(call);
  }

  static void promptCompleted(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                              const gchar*, GVariant* parameters, gpointer data) {
    auto* call = static_cast<WatchedCall*>(data);
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(bv)"))) return;
    gboolean dismissed = FALSE;
    GVariant* result = nullptr;
    g_variant_get(parameters, "(bv)", &dismissed, &result);
    if (result) g_variant_unref(result);
    if (dismissed) call->dismissed_ = true;
  }

  Finish finish_;
  GCancellable* cancellable_;
  // Touched only on the calling thread: the callbacks run on its context.
  int references_ = 1;
  bool finished_ = false;
  bool dismissed_ = false;
  GError* error_ = nullptr;
};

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
  const UniqueAttributes attributes = attributesOf(query);
  UniqueSecretValue secret;
  const OSStatus status = WatchedCall::run(
      service,
      [&](GCancellable* cancellable, GAsyncReadyCallback callback, gpointer data) {
        secret_service_lookup(service, &schema(), attributes.get(), cancellable, callback, data);
      },
      [&](GAsyncResult* result, GError** error) {
        secret.reset(secret_service_lookup_finish(service, result, error));
      });
  if (status != errSecSuccess) return status;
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
  const UniqueAttributes attributes = attributesOf(query);
  gboolean removed = FALSE;
  const OSStatus status = WatchedCall::run(
      service,
      [&](GCancellable* cancellable, GAsyncReadyCallback callback, gpointer data) {
        secret_service_clear(service, &schema(), attributes.get(), cancellable, callback, data);
      },
      [&](GAsyncResult* result, GError** error) {
        removed = secret_service_clear_finish(service, result, error);
      });
  if (status != errSecSuccess) return status;
  return removed ? errSecSuccess : errSecItemNotFound;
}

OSStatus SecretServiceKeychain::store(const KeychainItemQuery& query, const Data& value) {
  SecretService* service = nullptr;
  if (!waitForPreparedConnection(service)) return errSecNotAvailable;
  const UniqueSecretValue secret(secret_value_new(reinterpret_cast<const gchar*>(value.data()),
                                                  static_cast<gssize>(value.count()),
                                                  "application/octet-stream"));
  const UniqueAttributes attributes = attributesOf(query);
  const std::string label = query.service + " (" + query.account + ")";
  gboolean stored = FALSE;
  const OSStatus status = WatchedCall::run(
      service,
      [&](GCancellable* cancellable, GAsyncReadyCallback callback, gpointer data) {
        secret_service_store(service, &schema(), attributes.get(), SECRET_COLLECTION_DEFAULT,
                             label.c_str(), secret.get(), cancellable, callback, data);
      },
      [&](GAsyncResult* result, GError** error) {
        stored = secret_service_store_finish(service, result, error);
      });
  if (status != errSecSuccess) return status;
  return stored ? errSecSuccess : errSecNotAvailable;
}
