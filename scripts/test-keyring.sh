# Sourced by the test runners inside their session bus: starts the Secret Service with an unlocked
# default keyring, as a signed-in desktop has, and waits until it owns its bus name. Without the wait a
# test that calls it first has the bus start a second daemon, which finds the first one's keyring file
# half written. The password must not be empty: with an empty one the daemon creates no login keyring,
# and every store would ask for one.
unlock_test_keyring() {
  eval "$(printf 'halvanto-tests' | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)" || return 0
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
      string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true" && return 0
    sleep 0.05
  done
}
