#!/usr/bin/env bash
# The same set-up as scripts/start.sh, then every test of the project.
set -euo pipefail
cd "$(dirname "$0")/.."
started=${EPOCHREALTIME//[!0-9]/}
./scripts/setup.sh
# run-tests.sh lists the set-up's wall time beside the suites'.
export HV_SETUP_MICROSECONDS=$((${EPOCHREALTIME//[!0-9]/} - started))
# The keychain tests talk to a real Secret Service, which lives on a session bus of their own.
exec dbus-run-session -- ./scripts/run-tests.sh
