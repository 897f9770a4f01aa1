#!/usr/bin/env bash
# Builds and runs the upload benchmark: `api_upload` of a 100 MB file to the loopback stand-in service
# beside `curl -T` of the same bytes in the same 4 MiB chunks, and the upload's SHA-256 beside
# `openssl dgst -sha256`. Needs about 200 MB in the temporary folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --build build/native --target hv_upload_bench -j"$(nproc)" >/dev/null
exec ./build/native/bench/upload/hv_upload_bench "${1:-5}"
