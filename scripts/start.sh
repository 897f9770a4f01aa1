#!/usr/bin/env bash
# Installs what is missing, builds, serves the browser build on this computer and prints its address,
# then starts the program in a window. Ending the program stops the server too.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

started=()
trap 'for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT

# The browser build answers from the built-in sample backend, so it shows the sample cases even where
# no service is reachable.
HV_BROWSER_BUILD=1 node node_modules/vite/bin/vite.js build --logLevel warn
# HV_BROWSER_PORT (default 4173) when it is free, else a port the system chooses.
port=$(node -e '
  const net = require("net");
  const listen = (port, next) => { const s = net.createServer().once("error", next).listen(port, "127.0.0.1", () => { const p = s.address().port; s.close(() => console.log(p)); }); };
  listen(Number(process.argv[1]), () => listen(0, (e) => { throw e; }));' "${HV_BROWSER_PORT:-4173}")
served=$(mktemp /tmp/hv-browser-build.XXXXXX)
HV_BROWSER_BUILD=1 node node_modules/vite/bin/vite.js preview --host 127.0.0.1 --port "$port" --strictPort >"$served" 2>&1 &
server=$!
started+=("$server")
address="http://127.0.0.1:$port/"
for _ in $(seq 100); do
  grep -qF "$address" "$served" && break
  sleep 0.1
done
if grep -qF "$address" "$served" && kill -0 "$server" 2>/dev/null; then
  echo "The browser build is at ${address}index.html?stage=signin"
  echo "  (\"Open the sample case\" there shows the sample case list; ${address} opens that list at once)."
else
  echo "The browser build could not be served:" >&2
  cat "$served" >&2
fi
rm -f "$served"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  display=$((100 + RANDOM % 400))
  Xvfb ":$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  started+=($!)
  export DISPLAY=":$display"
  echo "There is no display here, so the program runs on the virtual display $DISPLAY (Xvfb)."
  echo "Take a look with: DISPLAY=$DISPLAY import -window root screenshot.png"
fi
# The keychain needs a session bus; start one when the desktop has none.
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
  dbus-run-session -- ./build/native/halvanto "$@"
else
  ./build/native/halvanto "$@"
fi
