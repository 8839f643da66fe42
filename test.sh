#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite; then builds the unit
# tests again with AddressSanitizer and UndefinedBehaviorSanitizer and runs them, and runs
# each fuzz target for 30 s on its seed corpus.
#
# The three steps run one after another whatever the one before gave, so one failure does not
# hide the others; the last line says how each of them ended:
#   verdict: release passed, sanitizer FAILED, fuzz passed
# and the script exits non-zero when any of them failed.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
./scripts/install-deps.sh

jobs=$(nproc)
# A failed toolkit assertion aborts the run instead of opening a dialog that would hang it.
export MORVIK_ABORT_ON_ASSERT=1

release() {
  echo "== Release build and full test suite"
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build build -j "$jobs"
  ctest --test-dir build --output-on-failure -j "$jobs"
}

sanitizer() {
  echo "== Sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer), unit tests"
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVIK_SANITIZE=ON
  cmake --build build-asan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs" -L unit
}

fuzz() {
  echo "== Fuzz targets (libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer), 30 s each"
  CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVIK_FUZZ=ON \
    --log-level=WARNING
  cmake --build build-fuzz -j "$jobs" --target fuzz_all
  local work
  work="$(mktemp -d "${TMPDIR:-/tmp}/morvik-fuzz-XXXXXX")"
  # A fixed seed: the suite's verdict does not hang on the luck of one run's mutations. Longer
  # runs with fresh seeds (fuzz/run_fuzzers.sh alone) are where new findings come from.
  if ! MORVIK_FUZZ_SEED=1 fuzz/run_fuzzers.sh build-fuzz 30 "$work"; then
    echo "the findings are kept in $work"
    return 1
  fi
  rm -rf "$work"
}

# Runs one step in a subshell of its own that stops at its first failing command (a step called
# from an `if` or before `||` would not: bash ignores -e there), and records how it ended.
verdicts=()
failed=0
step() {
  set +e
  (set -e; "$1")
  local status=$?
  set -e
  if [ "$status" -eq 0 ]; then
    verdicts+=("$1 passed")
  else
    verdicts+=("$1 FAILED")
    failed=1
  fi
}

step release
step sanitizer
step fuzz

summary="$(printf '%s, ' "${verdicts[@]}")"
echo "verdict: ${summary%, }"
exit "$failed"
