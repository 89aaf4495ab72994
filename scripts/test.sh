#!/bin/sh
# Builds and runs every test, offscreen: first as built for use, then again
# under AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/. Each
# phase prints its time at its end.
set -eu
cd "$(dirname "$0")/.."
jobs=$(nproc)

started=$(date +%s)
phase() {
  now=$(date +%s)
  echo "test.sh: $1 took $((now - started)) s"
  started=$now
}

scripts/install-deps.sh
phase "the install"
scripts/build.sh
phase "the build for use"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs"
phase "the tests as built for use"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTULVA_SANITIZE=ON
cmake --build build-asan -j"$jobs"
phase "the build under the sanitizers"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$jobs"
phase "the tests under the sanitizers"
