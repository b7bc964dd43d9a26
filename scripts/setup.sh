#!/usr/bin/env bash
# Installs the Debian packages the build needs (when missing), then configures and builds one
# preset: scripts/setup.sh [default|sanitize|clang|clang-sanitize|fuzz]. With CXX=clang++ the
# default and sanitize presets build with clang too.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"

packages=(g++ cmake make libgtest-dev libgmock-dev nlohmann-json3-dev)
# Clang's sanitizer runtimes and libFuzzer come in their own package.
if [[ "$preset" == clang* || "$preset" == fuzz || "${CXX:-}" == clang* ]]; then
  packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get install -y --no-install-recommends "${missing[@]}" || {
    $sudo apt-get update
    $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  }
fi

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
