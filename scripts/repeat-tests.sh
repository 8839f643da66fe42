#!/usr/bin/env bash
# Runs the tests again and again until one fails, to show that their verdict does not change
# from run to run. With --load, processor hogs run beside them the whole time, as another
# build on a shared machine would.
#
#   scripts/repeat-tests.sh [-n RUNS] [-L LABEL] [-R REGEX] [-j JOBS] [--cores LIST] [--load HOGS]
#                           [--whole] [BUILD_DIR]
#
#   -n RUNS      how many runs (default 5)
#   -L LABEL     only tests of that label, e.g. gui or unit (default: every test)
#   -R REGEX     only tests whose name matches
#   -j JOBS      that many tests at once (default 1)
#   --cores LIST the tests, and the hogs, only on those processors (taskset -c LIST, e.g. 0):
#                a machine that slow, with everything that runs on it
#   --load HOGS  that many busy loops beside the tests (default 0)
#   --whole      repeat the whole selection (one ctest run after another, stopping at the first
#                run with a failure) instead of each test on its own (ctest --repeat until-fail)
#   BUILD_DIR    the configured and built tree (default: build)
#
# Prints one line per run of the whole selection with its time, and the total at the end.
set -euo pipefail

runs=5 label="" regex="" jobs=1 cores="" hogs=0 whole=0 build=build
while [ $# -gt 0 ]; do
  case "$1" in
    -n) runs="$2"; shift 2 ;;
    -L) label="$2"; shift 2 ;;
    -R) regex="$2"; shift 2 ;;
    -j) jobs="$2"; shift 2 ;;
    --cores) cores="$2"; shift 2 ;;
    --load) hogs="$2"; shift 2 ;;
    --whole) whole=1; shift ;;
    -h|--help) sed -n '2,20p' "$0"; exit 0 ;;
    *) build="$1"; shift ;;
  esac
done
case "$runs$hogs$jobs" in *[!0-9]*) echo "RUNS, JOBS and HOGS are whole numbers" >&2; exit 2 ;; esac

select=(-j "$jobs")
[ -n "$label" ] && select+=(-L "$label")
[ -n "$regex" ] && select+=(-R "$regex")

pin=()
[ -n "$cores" ] && pin=(taskset -c "$cores")
where="$jobs at once${cores:+ on processor(s) $cores}, $hogs hogs"

hog_pids=()
stop_hogs() { for p in "${hog_pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap stop_hogs EXIT
for ((i = 0; i < hogs; i++)); do
  "${pin[@]}" bash -c 'while :; do :; done' &
  hog_pids+=("$!")
done

if [ "$whole" -eq 0 ]; then
  exec_start=$(date +%s)
  status=0
  "${pin[@]}" ctest --test-dir "$build" "${select[@]}" --repeat "until-fail:$runs" --output-on-failure || status=$?
  echo "repeat-tests: each test up to $runs times, $where: $([ $status -eq 0 ] && echo passed || echo FAILED) in $(( $(date +%s) - exec_start )) s"
  exit $status
fi

passed=0
total_start=$(date +%s)
for ((run = 1; run <= runs; run++)); do
  start=$(date +%s)
  if "${pin[@]}" ctest --test-dir "$build" "${select[@]}" --output-on-failure > "$build/repeat-run-$run.log" 2>&1; then
    passed=$((passed + 1))
    echo "repeat-tests: run $run of $runs passed in $(( $(date +%s) - start )) s ($(grep -o '[0-9]*% tests passed, [0-9]* tests failed out of [0-9]*' "$build/repeat-run-$run.log" || true))"
  else
    echo "repeat-tests: run $run of $runs FAILED in $(( $(date +%s) - start )) s; see $build/repeat-run-$run.log"
    grep -A3 "tests failed" "$build/repeat-run-$run.log" || true
    break
  fi
done
echo "repeat-tests: $passed passed, $((run > runs ? 0 : 1)) failed of $runs whole runs, $where, $(( $(date +%s) - total_start )) s"
[ "$passed" -eq "$runs" ]
