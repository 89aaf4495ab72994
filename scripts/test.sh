#!/bin/sh
# Builds and runs every test, offscreen: first as built for use, then again
# under AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/.
set -eu
cd "$(dirname "$0")/.."
scripts/build.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTULVA_SANITIZE=ON
cmake --build build-asan -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
