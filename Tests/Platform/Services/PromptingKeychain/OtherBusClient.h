#pragma once

#include <gio/gio.h>

#include <cstdlib>
#include <string>

// Another client of the private bus, which sends prompts' Completed signals
// of its own, as any program on a session bus may.
class OtherBusClient {
 public:
  OtherBusClient()
      : connection_(g_dbus_connection_new_for_address_sync(
            std::getenv("DBUS_SESSION_BUS_ADDRESS"),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr)) {}
  ~OtherBusClient() {
    if (connection_) g_object_unref(connection_);
  }
  OtherBusClient(const OtherBusClient&) = delete;
  OtherBusClient& operator=(const OtherBusClient&) = delete;

  // Broadcasts Completed(dismissed, "x") from the object at `path`; true
  // once the bus has passed it on to every client that listens (the bus
  // answers a later call of this client only after that).
  bool broadcastCompleted(const std::string& path, bool dismissed) {
    if (!connection_) return false;
    if (!g_dbus_connection_emit_signal(
            connection_, nullptr, path.c_str(), "org.freedesktop.Secret.Prompt", "Completed",
            g_variant_new("(bv)", dismissed, g_variant_new_string("x")), nullptr)) {
      return false;
    }
    GVariant* reply = g_dbus_connection_call_sync(
        connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "GetId", nullptr, G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (!reply) return false;
    g_variant_unref(reply);
    return true;
  }

 private:
  GDBusConnection* connection_;
};
