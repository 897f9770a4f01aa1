#!/usr/bin/env bash
# Builds and runs the api_request benchmark: 1,000 sequential small GETs through the command against
# the loopback stand-in service, beside the same requests made by the curl command line.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --build build/native --target hv_api_request_bench -j"$(nproc)" >/dev/null
exec ./build/native/bench/api_request/hv_api_request_bench "${1:-1000}"
