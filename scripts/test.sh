#!/bin/sh
# Builds and runs every test, offscreen: first as built for use, then again
# under AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/. Each
# pass prints its time at its end.
set -eu
cd "$(dirname "$0")/.."
jobs=$(nproc)

started=$(date +%s)
scripts/build.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs"
echo "test.sh: build and tests as built for use took $(( $(date +%s) - started )) s"

started=$(date +%s)
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTULVA_SANITIZE=ON
cmake --build build-asan -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$jobs"
echo "test.sh: build and tests under the sanitizers took $(( $(date +%s) - started )) s"
