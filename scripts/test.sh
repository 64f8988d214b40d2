#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers into build-test/ and runs every test.
# --no-gui builds and tests everything but the Qt program, with no Qt installed.
set -euo pipefail
cd "$(dirname "$0")/.."
gui=ON
if [[ "${1:-}" == "--no-gui" ]]; then
    gui=OFF
    bash scripts/install-deps.sh --no-gui
else
    bash scripts/install-deps.sh
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
BUILD_DIR=build-test bash scripts/build.sh -DTESSIVA_GUI=$gui -DTESSIVA_SANITIZE=ON -DTESSIVA_WERROR=ON
ctest --test-dir build-test --output-on-failure -j"$(nproc)" --timeout 600
