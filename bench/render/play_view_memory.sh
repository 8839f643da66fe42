#!/usr/bin/env bash
# Memory of the idle play view, and the main loop's stalls while a player goes through the
# moments that used to stutter: the first move, the first hint, a new game of the same size, a
# size change and back, F1. Run it with a cold shader cache to see the worst case:
#
#   MESA_SHADER_CACHE_DISABLE=true bench/render/play_view_memory.sh [BUILD_DIR] [BOARD_SIZE]
#
# Prints Private_Dirty and Pss of the idle play view (from /proc/PID/smaps_rollup) with the
# mappings that carry most of the private dirty memory (from /proc/PID/smaps: the heap, the
# anonymous maps, each library's writable pages), the program's max RSS (/usr/bin/time) and
# every stall line the program printed (MORVIK_TIMING=1). BOARD_SIZE 13 measures the idle view
# after a new 13 x 13 game (3 when left out).
set -u
build=$(cd "${1:-build}" && pwd)
board=${2:-3}
morvik=$build/bin/morvik
[ -x "$morvik" ] || { echo "no $morvik: build the morvik target first" >&2; exit 1; }

if [ -z "${PLAY_VIEW_BENCH_INSIDE:-}" ]; then
  export PLAY_VIEW_BENCH_INSIDE=1 GDK_BACKEND=x11
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$board"
fi

home=$(mktemp -d /tmp/play-view-bench.XXXXXX)
HOME=$home XDG_CONFIG_HOME=$home/config TMPDIR=$home ALSOFT_DRIVERS=null MORVIK_TIMING=1 MORVIK_SEED=1 \
  /usr/bin/time -f "%M" -o "$home/rss" "$morvik" >/dev/null 2>"$home/stderr" &
timer=$!
pid=""
for _ in $(seq 100); do pid=$(pgrep -P "$timer" | head -n 1); [ -n "$pid" ] && break; sleep 0.05; done

screen=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
sleep 1
xdotool windowfocus --sync "$screen" mousemove --window "$screen" 30 30 key space 2>/dev/null
sleep 0.3; xdotool type --delay 60 bench; sleep 0.3
xdotool mousemove --window "$screen" 215 516; sleep 0.3
before_click=$(wc -l <"$home/stderr")
clicked_ns=$(date +%s%N)
xdotool click 1
main=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --name '^MainDlg$' 2>/dev/null | head -n 1)
if [ "$board" = 13 ]; then
  xdotool windowfocus --sync "$main" key ctrl+5 2>/dev/null  # a new 13 x 13 game
fi
xdotool mousemove --window "$main" 4 4
sleep 4
# New game on the start screen until the main window's first frame with its pictures, and the
# stalls on the way (the click is sent from here: the figure includes its delivery).
first_ns=$(sed -n 's/^morvik: timing: main window first frame at \([0-9]*\) ns$/\1/p' "$home/stderr" | head -n 1)
[ -n "$first_ns" ] && echo "start screen -> main window: $(( (first_ns - clicked_ns) / 1000000 )) ms from the click to the first frame"
opening=$(tail -n +"$((before_click + 1))" "$home/stderr" | grep 'stall:' | sed 's/^morvik: stall: //' | paste -sd ';' -)
echo "start screen -> main window stalls: ${opening:-none}"
rollup() { awk -v k="$1" '$1 == k":" {printf "%.1f", $2 / 1024}' "/proc/$pid/smaps_rollup"; }
echo "idle play view (size $board): Private_Dirty $(rollup Private_Dirty) MB, Pss $(rollup Pss) MB, Rss $(rollup Rss) MB"
# Private dirty by mapping: a library's pages under its file name, anonymous maps as one line.
echo "--- private dirty by mapping (kB), largest first:"
awk '/^[0-9a-f]+-[0-9a-f]+ / {name = (NF >= 6) ? $6 : "[anonymous]"; sub(".*/", "", name)}
     /^Private_Dirty:/ {dirty[name] += $2}
     END {for (n in dirty) if (dirty[n] > 0) printf "%8d  %s\n", dirty[n], n}' "/proc/$pid/smaps" |
  sort -rn | head -n 15

# The moments a player meets; the stall log says what each cost.
echo "--- stalls (main-loop events over 40 ms), by the step that caused them:"
step() {
  local what=$1; shift
  local before; before=$(wc -l <"$home/stderr")
  xdotool windowfocus --sync "$main" key "$@" 2>/dev/null; sleep 2
  local stalls; stalls=$(tail -n +"$((before + 1))" "$home/stderr" | grep 'stall:' | sed 's/^morvik: stall: //' | paste -sd ';' -)
  echo "$what: ${stalls:-none}"
}
step "first move" Shift+Right
step "first hint" h
step "new game, same size" ctrl+1
step "restart" ctrl+r
step "size change 3 -> 13" ctrl+5
step "size change 13 -> 3" ctrl+1
step "F1 help" F1

for _ in $(seq 20); do
  kill -0 "$pid" 2>/dev/null || break
  kill -TERM "$pid" 2>/dev/null; sleep 0.5
done
wait "$timer" 2>/dev/null
echo "max RSS $(awk '{v=$1} END {printf "%.1f", v / 1024}' "$home/rss") MB"
rm -rf "$home"
