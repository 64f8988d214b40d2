#!/usr/bin/env bash
# Installs what is missing, builds the program and its folder (nothing else), and starts it from
# build/tessiva/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target tessiva tessiva_data
cd build/tessiva
exec ./tessiva "$@"
