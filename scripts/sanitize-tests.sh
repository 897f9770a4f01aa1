#!/usr/bin/env bash
# The native tests again, built with the address, leak and undefined-behaviour sanitizers
# (cmake/sanitizers.cmake) in build/sanitize, then run by CTest; any report fails the run. Arguments go
# to CTest (`-L unit`: the unit tests alone). scripts/run-tests.sh runs it inside its session bus and
# display, which the platform and keychain tests need.
set -euo pipefail
cd "$(dirname "$0")/.."

# Every report ends its process with a failure, leaks at exit included. The leaks that system libraries
# keep by design are listed, each with its reason, in tests/native/lsan.supp.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/native/lsan.supp:print_suppressions=0"

# Ninja starts every file as soon as its inputs are there; only the programs CTest runs are built.
cmake -S . -B build/sanitize -G Ninja -DHV_SANITIZE=ON >/dev/null
cmake --build build/sanitize -j"$(nproc)" --target hv_native_tests -- --quiet
ctest --test-dir build/sanitize --output-on-failure -j"$(nproc)" "$@"
