#!/usr/bin/env bash
# Sets everything up and runs the main job: vekhost check on the bundled example data set.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh default
build/default/bin/vekhost check "${1:-examples/gearbox_errors.json}"
