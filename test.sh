#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite; then builds the unit
# tests again with AddressSanitizer and UndefinedBehaviorSanitizer and runs them, and runs
# each fuzz target for 30 s on its seed corpus.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
./scripts/install-deps.sh

jobs=$(nproc)
# A failed toolkit assertion aborts the run instead of opening a dialog that would hang it.
export MORVIK_ABORT_ON_ASSERT=1

echo "== Release build and full test suite"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer), unit tests"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVIK_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L unit

echo "== Fuzz targets (libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer), 30 s each"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVIK_FUZZ=ON \
  --log-level=WARNING
cmake --build build-fuzz -j "$jobs" --target fuzz_all
fuzz_work="$(mktemp -d "${TMPDIR:-/tmp}/morvik-fuzz-XXXXXX")"
# A fixed seed: the suite's verdict does not hang on the luck of one run's mutations. Longer
# runs with fresh seeds (fuzz/run_fuzzers.sh alone) are where new findings come from.
MORVIK_FUZZ_SEED=1 fuzz/run_fuzzers.sh build-fuzz 30 "$fuzz_work"
rm -rf "$fuzz_work"
