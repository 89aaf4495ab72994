#!/bin/sh
# Fuzzes the Oracle-dialect translator with libFuzzer for N seconds
# (default 300) in a clang build of its own (build-fuzz). New inputs go to
# build-fuzz/corpus; a crash is written to build-fuzz/ as crash-*: copy it
# into tests/fuzz/regressions, where the ordinary build's CTest replays it.
#   scripts/fuzz.sh [seconds]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-300}
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTULVA_FUZZ=ON -DTULVA_WERROR=OFF \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
cmake --build build-fuzz -j4 --target translator_fuzz
mkdir -p build-fuzz/corpus
cd build-fuzz
./tests/fuzz/translator_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  corpus ../erp/db/sql ../tests/fuzz/seeds ../tests/fuzz/regressions
