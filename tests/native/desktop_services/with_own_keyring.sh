#!/usr/bin/env bash
# Runs a command with a session bus and an unlocked keyring of its own, for tests that lock the keyring
# and so must not share it with the other tests of the run.
set -euo pipefail
scratch=$(mktemp -d /tmp/hv-own-keyring.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"
export HV_OWN_KEYRING=1
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
keyring="$(cd "$(dirname "$0")/../../../scripts" && pwd)/test-keyring.sh"
exec dbus-run-session -- bash -c 'source "$0"; unlock_test_keyring; exec "$@"' "$keyring" "$@"
