#!/usr/bin/python3
"""A Secret Service that keeps nothing, for the keychain's tests.

It owns org.freedesktop.secrets on the session bus named by
DBUS_SESSION_BUS_ADDRESS and prints "ready" once it does. Every search finds
nothing. A store into the default collection meets what the mode says:

  prompt  the store answers with a prompt of its own (p1, p2, ...), which
          stays open until the test answers it with Answer(prompt, how):
          "accepted" completes it with the new item's path; "object" and
          "text" end it as dismissed by the user, its result worded as an
          object path or as the empty text, as services do (Dismiss(how)
          ends the prompt opened last so);
  locked  the collection is locked and an unlock unlocks nothing.

Leave() ends the service, its prompts still open: it leaves the bus as a
service that crashed or was stopped does.

The test switches the mode with SetMode (interface
com.vellomar.Tests.SecretService on /org/freedesktop/secrets); a line
"prompted p1" on standard output says that prompt p1 has been opened.
"""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

ROOT = "/org/freedesktop/secrets"
DEFAULT = ROOT + "/aliases/default"
PROMPTS = ROOT + "/prompt/"
SERVICE = "org.freedesktop.Secret.Service"
COLLECTION = "org.freedesktop.Secret.Collection"
PROPERTIES = "org.freedesktop.DBus.Properties"
CONTROL = "com.vellomar.Tests.SecretService"


class IsLocked(dbus.DBusException):
    _dbus_error_name = "org.freedesktop.Secret.Error.IsLocked"


class State:
    mode = "prompt"
    opened = 0


class Prompt(dbus.service.Object):
    def __init__(self, bus, name):
        super().__init__(bus, PROMPTS + name)
        self.name = name

    @dbus.service.method("org.freedesktop.Secret.Prompt", in_signature="s")
    def Prompt(self, window_id):
        print("prompted", self.name, flush=True)

    def answer(self, how):
        if how == "accepted":
            self.Completed(False, dbus.ObjectPath(DEFAULT + "/" + self.name, variant_level=1))
        elif how == "text":
            self.Completed(True, dbus.String("", variant_level=1))
        else:
            self.Completed(True, dbus.ObjectPath("/", variant_level=1))
        self.remove_from_connection()

    @dbus.service.signal("org.freedesktop.Secret.Prompt", signature="bv")
    def Completed(self, dismissed, result):
        pass


class Collection(dbus.service.Object):
    def __init__(self, bus, prompts):
        super().__init__(bus, DEFAULT)
        self.bus = bus
        self.prompts = prompts

    @dbus.service.method(COLLECTION, in_signature="a{sv}(oayays)b", out_signature="oo")
    def CreateItem(self, properties, secret, replace):
        if State.mode == "locked":
            raise IsLocked("The collection is locked.")
        State.opened += 1
        name = "p%d" % State.opened
        self.prompts[name] = Prompt(self.bus, name)
        return dbus.ObjectPath("/"), dbus.ObjectPath(PROMPTS + name)

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.GetAll(interface)[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        locked = State.mode == "locked"
        return {"Items": dbus.Array([], signature="o"), "Label": "Login", "Locked": locked,
                "Created": dbus.UInt64(0), "Modified": dbus.UInt64(0)}


class Service(dbus.service.Object):
    def __init__(self, bus, prompts):
        super().__init__(bus, ROOT)
        self.prompts = prompts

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

    @dbus.service.method(CONTROL, in_signature="ss")
    def Answer(self, prompt, how):
        self.prompts.pop(prompt).answer(how)

    @dbus.service.method(CONTROL)
    def Leave(self):
        """Ends the service once this call is answered."""
        GLib.idle_add(self.loop.quit)

    @dbus.service.method(CONTROL, in_signature="s")
    def Dismiss(self, wording):
        """Dismisses the prompt opened last."""
        self.prompts.popitem()[1].answer(wording)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    prompts = {}
    Collection(bus, prompts)
    service = Service(bus, prompts)
    service.loop = GLib.MainLoop()
    name = dbus.service.BusName("org.freedesktop.secrets", bus, do_not_queue=True)
    print("ready", flush=True)
    service.loop.run()
    del service, name


if __name__ == "__main__":
    sys.exit(main())
