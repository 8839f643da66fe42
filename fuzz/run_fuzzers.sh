#!/usr/bin/env bash
# Runs every fuzz target for a while on a copy of its seed corpus, two at a time.
#   fuzz/run_fuzzers.sh <build-dir> <seconds per target> [work folder] [targets...]
# Nothing is written into the repository: the corpora grow, and findings land, in the work
# folder (a fresh temporary one when not given). Prints one line per target; fails when any
# target found a crash, a leak, undefined behaviour or a timeout. MORVIK_FUZZ_SEED fixes
# libFuzzer's seed, so that a run repeats the one before it as far as the time allows.
set -uo pipefail
here="$(cd "$(dirname "$(readlink -f "$0")")" && pwd)"
build="$(readlink -f "$1")"
seconds="$2"
work="${3:-$(mktemp -d "${TMPDIR:-/tmp}/morvik-fuzz-XXXXXX")}"
shift $(( $# >= 3 ? 3 : $# ))
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  targets=(layout colour saved_game matrix history game_code move wave ogg avi mjpeg_avi archive settings)
fi
mkdir -p "$work"

run_one() {
  local t="$1" dir="$work/$1"
  mkdir -p "$dir/corpus" "$dir/artifacts"
  cp "$here/corpus/fuzz_$t/"* "$dir/corpus/"
  "$build/bin/fuzz_$t" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 ${seed:+-seed="$seed"} \
    -artifact_prefix="$dir/artifacts/" "$dir/corpus" >"$dir/log" 2>&1
  echo $? >"$dir/status"
}
export -f run_one
seed="${MORVIK_FUZZ_SEED:-}"
export build seconds work here seed

printf '%s\n' "${targets[@]}" | xargs -P 2 -I{} bash -c 'run_one {}'

failed=0
for t in "${targets[@]}"; do
  dir="$work/$t"
  status="$(cat "$dir/status" 2>/dev/null || echo 1)"
  execs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$dir/log" | grep -o '[0-9]*$')"
  last="$(grep -E '^#[0-9]+' "$dir/log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9]+[a-zA-Z]*')"
  if [ "$status" = 0 ] && ! ls "$dir/artifacts/"* >/dev/null 2>&1; then
    printf 'fuzz_%-11s ok    %10s runs in %ss  %s\n' "$t" "${execs:-?}" "$seconds" "$last"
  else
    failed=1
    printf 'fuzz_%-11s FAILED (exit %s); log %s\n' "$t" "$status" "$dir/log"
    grep -E 'ERROR|runtime error|SUMMARY|Test unit written' "$dir/log" | head -5
  fi
done
exit "$failed"
