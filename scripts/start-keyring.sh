#!/usr/bin/env bash
# Starts a throwaway keyring in the current (private) D-Bus session and
# returns once it serves: the Secret Service's bus name has its owner and
# the keyring's default collection is unlocked.
#   scripts/start-keyring.sh <unlock password>
# A non-empty password creates and unlocks a fresh "login" collection
# without asking anyone. gnome-keyring-daemon --daemonize can return before
# its daemon owns org.freedesktop.secrets; a program that asked the bus for
# the service then would have the bus start a second daemon, whose keyring
# is locked and asks for a password. Waits at most 10 seconds, then fails.
set -euo pipefail
password=${1:?an unlock password}

printf '%s' "$password" | gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null

owned() {
  # Asks the bus itself, which starts nothing.
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
    grep -q true
}
unlocked() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.secrets \
    /org/freedesktop/secrets/aliases/default org.freedesktop.DBus.Properties.Get \
    string:org.freedesktop.Secret.Collection string:Locked 2>/dev/null |
    grep -q false
}

for _ in $(seq 100); do
  if owned && unlocked; then exit 0; fi
  sleep 0.1
done
echo "start-keyring: the keyring did not come up unlocked within 10 seconds" >&2
exit 1
