#!/usr/bin/env bash
# The same set-up as scripts/start.sh, then every test of the project.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
# The keychain tests talk to a real Secret Service, which lives on a session bus of their own.
exec dbus-run-session -- ./scripts/run-tests.sh
