#!/usr/bin/env bash
# Runs every test inside a private D-Bus session (see scripts/test.sh): a throw-away home for the
# keyring and website data, a virtual display when there is none, then the native format and static
# checks, CTest, the native tests again under the sanitizers (their build included), the web checks
# and Vitest's unit, browser and desktop projects. Every step runs even when an earlier one fails; the
# exit status says whether all passed.
set -uo pipefail
cd "$(dirname "$0")/.."
export NPM_CONFIG_UPDATE_NOTIFIER=false

scratch=$(mktemp -d /tmp/hv-test-home.XXXXXX)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache" XDG_CONFIG_HOME="$scratch/config"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The services the session bus starts on demand (the accessibility bus, for one) take the same home:
# the bus itself began before it, in the caller's, and there the accessibility bus's socket has one
# fixed path a user, which another test run on the same computer would take over.
dbus-update-activation-environment HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR

# A Secret Service with an unlocked default keyring (scripts/test-keyring.sh).
source scripts/test-keyring.sh
unlock_test_keyring

# The tests' display has no graphics card: the web engine's GL compositing then runs on Mesa's software
# GL, which at times crashed a page's web process in the GL dispatch or in its shader compiler (a window
# gone blank mid-test). The pages are drawn without it; the program is otherwise the same.
export WEBKIT_DISABLE_COMPOSITING_MODE=1

if [[ -z "${DISPLAY:-}" ]]; then
  display=$((100 + RANDOM % 400))
  Xvfb ":$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  export DISPLAY=":$display"
  for _ in $(seq 50); do [[ -e "/tmp/.X11-unix/X$display" ]] && break; sleep 0.1; done
fi

# The steps run one after another, so that no suite's waits compete with another suite's load; each
# runs even when an earlier one failed. The table at the end gives every step's wall time.
status=0
table=()
now() { echo "${EPOCHREALTIME//[!0-9]/}"; } # in microseconds
row() { printf '%-28s %6d.%d s  %s' "$1" $(($2 / 1000000)) $(($2 / 100000 % 10)) "$3"; }
began=$(now)
step() {
  local name=$1 started outcome=passed
  shift
  echo "== $name"
  started=$(now)
  "$@" || { outcome=FAILED; status=1; }
  table+=("$(row "$name" $(($(now) - started)) "$outcome")")
}

step "clang-format" cmake --build build/native --target format-check
step "clang-tidy" cmake --build build/native --target tidy
step "CTest" ctest --test-dir build/native --output-on-failure -j"$(nproc)"
step "CTest, sanitizers" ./scripts/sanitize-tests.sh
step "TypeScript" npx tsc --noEmit -p tsconfig.json
step "ESLint" npx eslint --max-warnings 0 web tests
# The unit project runs its files in parallel, the browser project up to four files at a time (a
# chromium each) and never more than the cores this run may use, the desktop project one file at a
# time on the one display (see vitest.config.ts).
for project in unit browser desktop; do
  step "Vitest $project" env NO_COLOR=1 npx vitest run --project "$project"
done

echo "== Wall times"
[[ -n "${HV_SETUP_MICROSECONDS:-}" ]] && row "set-up (scripts/setup.sh)" "$HV_SETUP_MICROSECONDS" done && echo
printf '%s\n' "${table[@]}"
row "all of the above" $(($(now) - began)) "$( ((status)) && echo FAILED || echo passed)"
echo
exit $status
