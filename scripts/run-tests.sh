#!/usr/bin/env bash
# Runs every test inside a private D-Bus session (see scripts/test.sh): a throw-away home for the
# keyring and website data, a virtual display when there is none, then the native format and static
# checks, CTest and Vitest. Every suite runs even when an earlier one fails; the exit status says
# whether all passed.
set -uo pipefail
cd "$(dirname "$0")/.."
export NPM_CONFIG_UPDATE_NOTIFIER=false

scratch=$(mktemp -d /tmp/hv-test-home.XXXXXX)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache" XDG_CONFIG_HOME="$scratch/config"
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME"

# A Secret Service with an unlocked default keyring (scripts/test-keyring.sh).
source scripts/test-keyring.sh
unlock_test_keyring

if [[ -z "${DISPLAY:-}" ]]; then
  display=$((100 + RANDOM % 400))
  Xvfb ":$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  export DISPLAY=":$display"
  for _ in $(seq 50); do [[ -e "/tmp/.X11-unix/X$display" ]] && break; sleep 0.1; done
fi

status=0
echo "== Native format and static checks (clang-format, clang-tidy)"
cmake --build build/native --target format-check || status=1
cmake --build build/native --target tidy || status=1
echo "== Native tests (CTest)"
ctest --test-dir build/native --output-on-failure -j"$(nproc)" || status=1
echo "== Web checks (TypeScript, ESLint)"
npx tsc --noEmit -p tsconfig.json || status=1
npx eslint --max-warnings 0 web tests || status=1
echo "== Web and desktop tests (Vitest)"
NO_COLOR=1 npx vitest run || status=1
exit $status
