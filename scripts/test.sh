#!/usr/bin/env bash
# Sets everything up and runs every test: scripts/test.sh [default|sanitize|clang|clang-sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
bash scripts/setup.sh "$preset"
ctest --preset "$preset" -j"$(nproc)"
