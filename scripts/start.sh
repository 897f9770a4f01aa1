#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  display=$((100 + RANDOM % 400))
  Xvfb ":$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  export DISPLAY=":$display"
  echo "There is no display here, so the program runs on the virtual display $DISPLAY (Xvfb)."
  echo "Take a look with: DISPLAY=$DISPLAY import -window root screenshot.png"
fi
# The keychain needs a session bus; start one when the desktop has none.
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
  exec dbus-run-session -- ./build/native/halvanto "$@"
fi
exec ./build/native/halvanto "$@"
