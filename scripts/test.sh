#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers into build-test/ and runs every test.
# --no-gui builds and tests everything but the Qt program, with no Qt installed.
# Then the Qt tests and the program's end-to-end run once more under valgrind, which sees the
# faults inside Qt (not instrumented, so out of the sanitizers' sight). Valgrind cannot run
# sanitized programs: those targets are built again without them, into build-valgrind/.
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
jobs=${JOBS:-$(nproc)}
ctest --test-dir build-test --output-on-failure -j"$jobs" --timeout 600
[[ $gui == ON ]] || exit 0

cmake -S . -B build-valgrind -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSIVA_GUI=ON \
    -DTESSIVA_SANITIZE=OFF -DTESSIVA_WERROR=ON >/dev/null
cmake --build build-valgrind -j"$jobs" --target test_qt test_bout tessiva_data
export TESSIVA_PROGRAM_DIR=$PWD/build-valgrind/tessiva
for t in qt bout; do
    echo "valgrind: test_$t"
    valgrind --quiet --error-exitcode=99 --leak-check=no --num-callers=40 \
        --suppressions=scripts/valgrind.supp "build-valgrind/tests/$t/test_$t" --gtest_brief=1
done
