#!/usr/bin/env bash
# Morvik Game against a peer puzzle of the desktop, sgt-sixteen (Debian's sgt-puzzles), in the
# same run and the same Xvfb: launch to the first visible window, peak memory, and the share of
# one core each takes while its play view sits idle for 10 s. Then this game's own frame figures
# (board canvas at sizes 3 and 13, the idle main window) and the hint autoplay table.
#
#   bench/peer/peer_bench.sh [BUILD_DIR] [RUNS]     (defaults: build 10)
#
# BUILD_DIR holds bin/morvik (and, for the frame figures, bin/board_bench, bin/mainwindow_measure
# and bin/morvik-solve: cmake --build BUILD_DIR --target morvik board_bench mainwindow_measure
# morvik-solve). The peer is installed here when missing; the game's build does not need it.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${2:-10}
peer=/usr/games/sgt-sixteen
morvik=$build/bin/morvik

if [ ! -x "$peer" ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get install -y --no-install-recommends sgt-puzzles >/dev/null || { echo "cannot install sgt-puzzles" >&2; exit 1; }
fi
[ -x "$morvik" ] || { echo "no $morvik: build the morvik target first" >&2; exit 1; }

if [ -z "${PEER_BENCH_INSIDE:-}" ]; then
  export PEER_BENCH_INSIDE=1 GDK_BACKEND=x11
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

echo "machine: $(nproc) cores; load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "peer: $(dpkg-query -W -f='${Package} ${Version}' sgt-puzzles)"

# Best and median of a list of numbers.
summary() { sort -n | awk '{v[NR]=$1} END {m = NR % 2 ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2; printf "best %s, median %s (of %d)", v[1], m, NR}'; }

# ---- launch to the first visible window, the two programs taking turns ----
peer_ms=(); morvik_ms=()
for _ in $(seq "$runs"); do
  peer_ms+=("$("$here/first_window.sh" "$peer")")
  morvik_ms+=("$("$here/first_window.sh" "$morvik")")
done
echo "first window, sgt-sixteen: $(printf '%s\n' "${peer_ms[@]}" | summary) ms"
echo "first window, morvik:      $(printf '%s\n' "${morvik_ms[@]}" | summary) ms"
if command -v hyperfine >/dev/null; then
  # The same, timed from the outside (it includes ending the program).
  hyperfine --style basic --warmup 1 --runs "$runs" \
    -n sgt-sixteen "$here/first_window.sh $peer" -n morvik "$here/first_window.sh $morvik" 2>&1 |
    grep -E "Benchmark|Time|Range"
fi

# ---- peak memory and the idle share of one core ----
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }

# Starts a program under /usr/bin/time; sets $home, $timer, $pid and $rss_file.
launch_timed() {
  home=$(mktemp -d /tmp/peer-bench-home.XXXXXX)
  rss_file=$home/rss
  HOME=$home XDG_CONFIG_HOME=$home/config TMPDIR=$home ALSOFT_DRIVERS=null \
    /usr/bin/time -f "%M" -o "$rss_file" "$@" >/dev/null 2>&1 &
  timer=$!
  pid=""
  for _ in $(seq 100); do pid=$(pgrep -P "$timer" | head -n 1); [ -n "$pid" ] && break; sleep 0.05; done
}

# The share of one core over 10 s, in per cent.
idle_share() {
  local before after
  before=$(cpu_ticks "$pid"); sleep 10; after=$(cpu_ticks "$pid")
  awk -v d=$((after - before)) -v t="$ticks" 'BEGIN {printf "%.1f", 100 * d / t / 10}'
}

finish_timed() {
  for _ in $(seq 100); do kill -0 "$timer" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null; wait "$timer" 2>/dev/null
  tail -n 1 "$rss_file"
  rm -rf "$home"
}

measure_peer() {
  launch_timed "$peer"
  timeout 60 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1
  sleep 2
  local share; share=$(idle_share)
  kill -TERM "$pid" 2>/dev/null
  local rss; rss=$(finish_timed)
  echo "$share $rss"
}

# The game's play view: skip the intro, type a name, start a new game, rest the pointer on the
# window's own background.
measure_morvik() {
  local size=$1
  launch_timed "$morvik"
  local screen; screen=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
  sleep 1
  xdotool windowfocus --sync "$screen" mousemove --window "$screen" 30 30 key space 2>/dev/null
  sleep 0.3; xdotool type --delay 60 bench; sleep 0.3
  xdotool mousemove --window "$screen" 215 516; sleep 0.3; xdotool click 1
  local main; main=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --name '^MainDlg$' 2>/dev/null | head -n 1)
  if [ "$size" = 13 ]; then
    xdotool windowfocus --sync "$main" key ctrl+5 2>/dev/null  # a new 13 x 13 game
  fi
  xdotool mousemove --window "$main" 4 4
  sleep 3
  local share; share=$(idle_share)
  # Leave through the exit screen, as a player does.
  for _ in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || break
    local w; w=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -n 1)
    [ -n "$w" ] && xdotool windowfocus --sync "$w" key ctrl+q 2>/dev/null
    sleep 0.5
    w=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -n 1)
    [ -n "$w" ] && xdotool windowfocus --sync "$w" key Escape 2>/dev/null
    sleep 0.5
  done
  kill -TERM "$pid" 2>/dev/null
  local rss; rss=$(finish_timed)
  echo "$share $rss"
}

memory_runs=$(( runs < 3 ? runs : 3 ))
for label in peer morvik3 morvik13; do
  shares=(); rss=()
  for _ in $(seq "$memory_runs"); do
    case $label in
      peer) read -r s m < <(measure_peer) ;;
      morvik3) read -r s m < <(measure_morvik 3) ;;
      morvik13) read -r s m < <(measure_morvik 13) ;;
    esac
    shares+=("$s"); rss+=("$m")
  done
  echo "$label: idle share of one core $(printf '%s\n' "${shares[@]}" | summary) %; max RSS $(printf '%s\n' "${rss[@]}" | summary) KB"
done

# ---- this game's own frame figures ----
if [ -x "$build/bin/board_bench" ]; then
  echo "board canvas (board_bench 5 600):"
  "$build/bin/board_bench" 5 600
fi
if [ -x "$build/bin/mainwindow_measure" ]; then
  echo "main window (mainwindow_measure):"
  "$build/bin/mainwindow_measure" 2>&1 | grep -E "idle main window|drag at size"
fi
if [ -x "$build/bin/morvik-solve" ]; then
  echo "hint autoplay (morvik-solve autoplay --size all --type all --games 20 --seed 1):"
  "$build/bin/morvik-solve" autoplay --size all --type all --games 20 --seed 1
fi
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
