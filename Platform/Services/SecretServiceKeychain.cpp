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

// The connection prepare() opens, kept for the process's life; the calls go through its service
// (a KeychainSecretService, which answers the service's prompts), whose session is open already
// (libsecret's password functions would go through a service of their own, opened by the first
// call with a key exchange of its own). Whichever thread takes the opening first opens it: the
// global queue's worker that prepare() offers it to, or a keychain's first call when that comes
// before the worker has started (a busy machine may start it late); any other call waits for it.
//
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
// then connect as libsecret's default service does, and its prompts are answered as libsecret
// answers them).
bool waitForPreparedConnection(SecretService*& service) {
  SecretServiceConnection& connection = secretServiceConnection();
  // Opens the connection here when nothing prepared it; also waits for a
  // prepare() under way on another thread.
  SecretServiceKeychain::prepare();
  if (connection.opening) connection.opening->perform();
  service = connection.service;
  return !connection.noSessionBus;
}

// The Secret Service as the keychain's calls talk to it: libsecret's service,
// but for how a prompt the service opens is answered. libsecret runs the
// prompt and hears its Completed signal, but answers a dismissal as the
// prompt's result, so that a store the user declined is reported stored, or
// never ends where the service words the dismissal as a text. Here a prompt is
// answered by that signal, heard only from the service itself (its unique bus
// name) and only for this prompt (its object path): a dismissal answers
// G_IO_ERROR_CANCELLED, which ends the call that met the prompt, and only it.
// Another program's prompt, or a signal another client of the bus sends, is
// never heard. libsecret's own run of the prompt answers where no signal comes
// (the Prompt call failed, the service left, the call was cancelled), and
// dismisses the prompt when the call is cancelled.
struct KeychainSecretService {
  SecretService parent;
};

struct KeychainSecretServiceClass {
  SecretServiceClass parent;
};

G_DEFINE_TYPE(KeychainSecretService, keychain_secret_service, SECRET_TYPE_SERVICE)

// One prompt under way, the task data of the prompt's answer (a GTask).
struct PromptRun {
  GDBusConnection* bus = nullptr;
  guint completion = 0;  // the watch of the prompt's Completed signal
  GVariantType* resultType = nullptr;
  bool answered = false;

  ~PromptRun() {
    if (resultType) g_variant_type_free(resultType);
    g_object_unref(bus);
  }
  static void free(gpointer run) { delete static_cast<PromptRun*>(run); }
};

PromptRun& promptRunOf(GTask* task) {
  return *static_cast<PromptRun*>(g_task_get_task_data(task));
}

// Answers the prompt once, with `value` or else `error` (either is taken);
// a later answer is let go of.
void answerPrompt(GTask* task, GVariant* value, GError* error) {
  PromptRun& run = promptRunOf(task);
  if (run.answered) {
    if (value) g_variant_unref(value);
    if (error) g_error_free(error);
    return;
  }
  run.answered = true;
  if (run.completion) g_dbus_connection_signal_unsubscribe(run.bus, run.completion);
  run.completion = 0;
  if (error) {
    g_task_return_error(task, error);
  } else {
    g_task_return_pointer(task, value, reinterpret_cast<GDestroyNotify>(g_variant_unref));
  }
}

void promptCompleted(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                     GVariant* parameters, gpointer data) {
  GTask* task = G_TASK(data);
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(bv)"))) {
    answerPrompt(task, nullptr,
                 g_error_new_literal(SECRET_ERROR, SECRET_ERROR_PROTOCOL,
                                     "The Secret Service completed a prompt without its result"));
    return;
  }
  gboolean dismissed = FALSE;
  GVariant* result = nullptr;
  g_variant_get(parameters, "(bv)", &dismissed, &result);
  const GVariantType* expected = promptRunOf(task).resultType;
  if (dismissed) {
    g_variant_unref(result);
    answerPrompt(task, nullptr,
                 g_error_new_literal(G_IO_ERROR, G_IO_ERROR_CANCELLED, "The prompt was dismissed"));
  } else if (expected && !g_variant_is_of_type(result, expected)) {
    g_variant_unref(result);
    answerPrompt(task, nullptr,
                 g_error_new_literal(SECRET_ERROR, SECRET_ERROR_PROTOCOL,
                                     "The Secret Service completed a prompt with a wrong result"));
  } else {
    answerPrompt(task, result, nullptr);
  }
}

gboolean answerServiceLeft(gpointer task) {
  answerPrompt(G_TASK(task), nullptr,
               g_error_new_literal(SECRET_ERROR, SECRET_ERROR_PROTOCOL,
                                   "The Secret Service left without answering its prompt"));
  return G_SOURCE_REMOVE;
}

// libsecret's run of the prompt has ended; the task holds a reference for it.
void promptPerformed(GObject* prompt, GAsyncResult* result, gpointer data) {
  GTask* task = G_TASK(data);
  PromptRun& run = promptRunOf(task);
  if (!run.answered) {
    GError* error = nullptr;
    GVariant* value = secret_prompt_perform_finish(SECRET_PROMPT(prompt), result, &error);
    if (error) {
      answerPrompt(task, nullptr, error);
    } else if (!run.completion) {
      // Nothing watched the service's signal: libsecret's answer stands.
      answerPrompt(task, value,
                   value ? nullptr
                         : g_error_new_literal(G_IO_ERROR, G_IO_ERROR_CANCELLED,
                                               "The prompt was dismissed"));
    } else if (value) {
      // It heard the Completed signal that the watch hears too, and answers.
      g_variant_unref(value);
    } else {
      // The service left while its prompt was up, or libsecret could not
      // read a completion the watch reads: the watch answers first, on the
      // same context, where a completion came.
      GSource* left = g_idle_source_new();
      g_source_set_priority(left, G_PRIORITY_LOW);
      g_source_set_callback(left, &answerServiceLeft, g_object_ref(task), g_object_unref);
      g_source_attach(left, g_main_context_get_thread_default());
      g_source_unref(left);
    }
  }
  g_object_unref(task);
}

void promptAsync(SecretService* self, SecretPrompt* prompt, const GVariantType* resultType,
                 GCancellable* cancellable, GAsyncReadyCallback callback, gpointer data) {
  // A cancel reaches the answer through libsecret's run, which dismisses the
  // prompt first.
  GTask* task = g_task_new(self, nullptr, callback, data);
  g_task_set_source_tag(task, reinterpret_cast<gpointer>(&promptAsync));
  auto* run = new PromptRun;
  GDBusProxy* proxy = G_DBUS_PROXY(prompt);
  run->bus = G_DBUS_CONNECTION(g_object_ref(g_dbus_proxy_get_connection(proxy)));
  if (resultType) run->resultType = g_variant_type_copy(resultType);
  g_task_set_task_data(task, run, &PromptRun::free);
  // The service's unique name, as libsecret's run watches it.
  if (gchar* service = g_dbus_proxy_get_name_owner(proxy)) {
    run->completion = g_dbus_connection_signal_subscribe(
        run->bus, service, "org.freedesktop.Secret.Prompt", "Completed",
        g_dbus_proxy_get_object_path(proxy), nullptr, G_DBUS_SIGNAL_FLAGS_NONE, &promptCompleted,
        g_object_ref(task), g_object_unref);
    g_free(service);
  }
  secret_prompt_perform(prompt, nullptr, resultType, cancellable, &promptPerformed,
                        g_object_ref(task));
  g_object_unref(task);
}

GVariant* promptFinish(SecretService*, GAsyncResult* result, GError** error) {
  return static_cast<GVariant*>(g_task_propagate_pointer(G_TASK(result), error));
}

void keychain_secret_service_class_init(KeychainSecretServiceClass* type) {
  type->parent.prompt_async = &promptAsync;
  type->parent.prompt_finish = &promptFinish;
}

void keychain_secret_service_init(KeychainSecretService*) {}

// Starts a call with `callback` and its user data.
using CallStart = std::function<void(GAsyncReadyCallback, gpointer)>;
// Reads the call's result into what the caller wants to know, and sets the
// error on failure.
using CallFinish = std::function<void(GAsyncResult*, GError**)>;

// Runs one call to the Secret Service on a main context of its own on the
// calling thread, until it ends. While a prompt of the service is up (to
// unlock the collection, or to make a new keyring) the call waits, as long as
// the user takes; a prompt the user dismisses ends it as cancelled.
OSStatus runCall(const CallStart& start, const CallFinish& finish) {
  struct Call {
    const CallFinish& finish;
    bool finished = false;
    UniqueGError error;
  } call{finish, false, nullptr};
  GMainContext* context = g_main_context_new();
  g_main_context_push_thread_default(context);
  start(
      [](GObject*, GAsyncResult* result, gpointer data) {
        auto& ended = *static_cast<Call*>(data);
        GError* error = nullptr;
        ended.finish(result, &error);
        ended.error.reset(error);
        ended.finished = true;
      },
      &call);
  while (!call.finished) g_main_context_iteration(context, TRUE);
  // What the call left on its context (a prompt's watch letting go of its
  // answer) goes here.
  while (g_main_context_iteration(context, FALSE)) {
  }
  g_main_context_pop_thread_default(context);
  g_main_context_unref(context);
  return call.error ? statusOf(*call.error) : errSecSuccess;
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
      connection.service = secret_service_open_sync(keychain_secret_service_get_type(), nullptr,
                                                    SECRET_SERVICE_OPEN_SESSION, nullptr, &failure);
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
  const OSStatus status = runCall(
      [&](GAsyncReadyCallback callback, gpointer data) {
        secret_service_lookup(service, &schema(), attributes.get(), nullptr, callback, data);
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
  const OSStatus status = runCall(
      [&](GAsyncReadyCallback callback, gpointer data) {
        secret_service_clear(service, &schema(), attributes.get(), nullptr, callback, data);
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
  const OSStatus status = runCall(
      [&](GAsyncReadyCallback callback, gpointer data) {
        secret_service_store(service, &schema(), attributes.get(), SECRET_COLLECTION_DEFAULT,
                             label.c_str(), secret.get(), nullptr, callback, data);
      },
      [&](GAsyncResult* result, GError** error) {
        stored = secret_service_store_finish(service, result, error);
      });
  if (status != errSecSuccess) return status;
  return stored ? errSecSuccess : errSecNotAvailable;
}
