#!/usr/bin/python3
"""A Secret Service that keeps nothing, for the keychain's tests.

It owns org.freedesktop.secrets on the session bus named by
DBUS_SESSION_BUS_ADDRESS and prints "ready" once it does. Every search finds
nothing. A store into the default collection meets what the mode says:

  prompt  the store answers with a prompt, which stays open until the test
          calls Dismiss (the prompt then ends as dismissed by the user, its
          result worded as an object path, "object", or as the empty text,
          "text", as services do);
  locked  the collection is locked and an unlock unlocks nothing.

The test switches the mode with SetMode (interface
com.vellomar.Tests.SecretService on /org/freedesktop/secrets); a line
"prompted" on standard output says that a prompt has been opened.
"""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

ROOT = "/org/freedesktop/secrets"
DEFAULT = ROOT + "/aliases/default"
PROMPT = ROOT + "/prompt/p1"
SERVICE = "org.freedesktop.Secret.Service"
COLLECTION = "org.freedesktop.Secret.Collection"
PROPERTIES = "org.freedesktop.DBus.Properties"
CONTROL = "com.vellomar.Tests.SecretService"


class IsLocked(dbus.DBusException):
    _dbus_error_name = "org.freedesktop.Secret.Error.IsLocked"


class State:
    mode = "prompt"


class Prompt(dbus.service.Object):
    @dbus.service.method("org.freedesktop.Secret.Prompt", in_signature="s")
    def Prompt(self, window_id):
        print("prompted", flush=True)

    def dismiss(self, wording):
        if wording == "text":
            self.Completed(True, dbus.String("", variant_level=1))
        else:
            self.Completed(True, dbus.ObjectPath("/", variant_level=1))

    @dbus.service.signal("org.freedesktop.Secret.Prompt", signature="bv")
    def Completed(self, dismissed, result):
        pass


class Collection(dbus.service.Object):
    def __init__(self, bus, prompt):
        super().__init__(bus, DEFAULT)
        self.prompt = prompt

    @dbus.service.method(COLLECTION, in_signature="a{sv}(oayays)b", out_signature="oo")
    def CreateItem(self, properties, secret, replace):
        if State.mode == "locked":
            raise IsLocked("The collection is locked.")
        return dbus.ObjectPath("/"), dbus.ObjectPath(PROMPT)

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.GetAll(interface)[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        locked = State.mode == "locked"
        return {"Items": dbus.Array([], signature="o"), "Label": "Login", "Locked": locked,
                "Created": dbus.UInt64(0), "Modified": dbus.UInt64(0)}


class Service(dbus.service.Object):
    def __init__(self, bus, prompt):
        super().__init__(bus, ROOT)
        self.prompt = prompt

    @dbus.service.method(SERVICE, in_signature="sv", out_signature="vo")
    def OpenSession(self, algorithm, argument):
        if algorithm != "plain":
            raise dbus.DBusException("Only plain sessions here.",
                                     name="org.freedesktop.DBus.Error.NotSupported")
        return dbus.String("", variant_level=1), dbus.ObjectPath(ROOT + "/session/s1")

    @dbus.service.method(SERVICE, in_signature="a{ss}", out_signature="aoao")
    def SearchItems(self, attributes):
        return dbus.Array([], signature="o"), dbus.Array([], signature="o")

    @dbus.service.method(SERVICE, in_signature="ao", out_signature="aoo")
    def Unlock(self, objects):
        return dbus.Array([], signature="o"), dbus.ObjectPath("/")

    @dbus.service.method(SERVICE, in_signature="s", out_signature="o")
    def ReadAlias(self, name):
        return dbus.ObjectPath(DEFAULT if name == "default" else "/")

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.GetAll(interface)[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {"Collections": dbus.Array([dbus.ObjectPath(DEFAULT)], signature="o")}

    @dbus.service.method(CONTROL, in_signature="s")
    def SetMode(self, mode):
        State.mode = mode

    @dbus.service.method(CONTROL, in_signature="s")
    def Dismiss(self, wording):
        self.prompt.dismiss(wording)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    prompt = Prompt(bus, PROMPT)
    Collection(bus, prompt)
    service = Service(bus, prompt)
    name = dbus.service.BusName("org.freedesktop.secrets", bus, do_not_queue=True)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del service, name


if __name__ == "__main__":
    sys.exit(main())
