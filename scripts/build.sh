#!/usr/bin/env bash
# Configures and builds with every core. BUILD_DIR (default build/) and extra CMake options
# may be given: BUILD_DIR=build-test scripts/build.sh -DTESSIVA_SANITIZE=ON
# JOBS (default: every core) bounds the parallel jobs on a shared machine.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build_dir" -j"${JOBS:-$(nproc)}"
