#!/usr/bin/env bash
# Morvik Game against a peer puzzle of the desktop, sgt-sixteen (Debian's sgt-puzzles), in the
# same run and the same Xvfb: launch to the window mapped (the X server's MapNotify, seen by
# bin/map_watch) and to the first visible window (polled by first_window.sh), memory of the idle
# play view (private dirty and PSS from /proc/PID/smaps_rollup, max RSS over the session), and
# the share of one core each takes while it sits idle for 10 s (the game: its start screen and
# its main window at sizes 3 and 13). Then the game's stall log (MORVIK_TIMING=1: every event
# handled for over 40 ms, with what ran inside it, during a scripted session), its own frame figures (board canvas, the
# idle main window, the size-13 row drag in the main window) and the hint autoplay table.
#
#   bench/peer/peer_bench.sh [BUILD_DIR] [RUNS]     (defaults: build 10)
#
# BUILD_DIR holds bin/morvik and bin/map_watch (and, for the frame figures, bin/board_bench,
# bin/mainwindow_measure and bin/morvik-solve: cmake --build BUILD_DIR --target morvik map_watch
# board_bench mainwindow_measure morvik-solve). MAP_WATCH names another map_watch (to measure an
# older build of the game with this one). The peer is installed here when missing; the game's
# build does not need it.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${2:-10}
peer=/usr/games/sgt-sixteen
# The peer draws with Cairo only, but GTK probes GLX when it opens the display, and on llvmpipe
# that maps libLLVM (44 MB of resident memory, 11 MB private dirty) and costs launch time for
# nothing the peer shows. It runs without that probe, as on a desktop whose GL driver is light.
peer_run=(env GDK_GL=disable "$peer")
morvik=$build/bin/morvik
map_watch=${MAP_WATCH:-$build/bin/map_watch}

if [ ! -x "$peer" ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get install -y --no-install-recommends sgt-puzzles >/dev/null || { echo "cannot install sgt-puzzles" >&2; exit 1; }
fi
[ -x "$morvik" ] || { echo "no $morvik: build the morvik target first" >&2; exit 1; }
[ -x "$map_watch" ] || { echo "no $map_watch: build the map_watch target first" >&2; exit 1; }

if [ -z "${PEER_BENCH_INSIDE:-}" ]; then
  export PEER_BENCH_INSIDE=1 GDK_BACKEND=x11
  # -noreset: a desktop's X server always has clients (the window manager, the panel) and never
  # resets between two programs. Xvfb alone resets whenever its last client leaves, and the
  # next program to ask for GLX then waits while the server sets its own GLX (llvmpipe) up
  # again: about 90 ms that a desktop never pays, charged to whichever program uses GL.
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$build" "$runs"
fi

echo "machine: $(nproc) cores; load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "peer: $(dpkg-query -W -f='${Package} ${Version}' sgt-puzzles)"

# Best and median of a list of numbers.
summary() { sort -n | awk '{v[NR]=$1} END {m = NR % 2 ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2; printf "best %s, median %s (of %d)", v[1], m, NR}'; }

# ---- launch to the window mapped (exact) and to the first visible window (polled) ----
# The programs take turns, each with a fresh home folder and no sound device.
mapped() {
  local home; home=$(mktemp -d /tmp/peer-bench-home.XXXXXX)
  HOME=$home XDG_CONFIG_HOME=$home/config TMPDIR=$home ALSOFT_DRIVERS=null "$map_watch" "$@" 2>/dev/null
  rm -rf "$home"
}
peer_map=(); morvik_map=()
for _ in $(seq "$runs"); do
  peer_map+=("$(mapped "${peer_run[@]}")")
  morvik_map+=("$(mapped "$morvik")")
done
echo "window mapped, sgt-sixteen: $(printf '%s\n' "${peer_map[@]}" | summary) ms"
echo "window mapped, morvik:      $(printf '%s\n' "${morvik_map[@]}" | summary) ms"
peer_med=$(printf '%s\n' "${peer_map[@]}" | summary | sed 's/.*median \([0-9.]*\).*/\1/')
morvik_med=$(printf '%s\n' "${morvik_map[@]}" | summary | sed 's/.*median \([0-9.]*\).*/\1/')
awk -v p="$peer_med" -v m="$morvik_med" 'BEGIN {if (p > 0) printf "window mapped, morvik / sgt-sixteen (medians): %.2f x\n", m / p}'

peer_ms=(); morvik_ms=()
for _ in $(seq "$runs"); do
  peer_ms+=("$("$here/first_window.sh" "${peer_run[@]}")")
  morvik_ms+=("$("$here/first_window.sh" "$morvik")")
done
echo "first visible window (polled), sgt-sixteen: $(printf '%s\n' "${peer_ms[@]}" | summary) ms"
echo "first visible window (polled), morvik:      $(printf '%s\n' "${morvik_ms[@]}" | summary) ms"
if command -v hyperfine >/dev/null; then
  # The same, timed from the outside (it includes ending the program).
  hyperfine --style basic --warmup 1 --runs "$runs" \
    -n sgt-sixteen "$here/first_window.sh ${peer_run[*]}" -n morvik "$here/first_window.sh $morvik" 2>&1 |
    grep -E "Benchmark|Time|Range"
fi

# ---- peak memory and the idle share of one core ----
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }

# Starts a program under /usr/bin/time; sets $home, $timer, $pid and $rss_file.
launch_timed() {
  home=$(mktemp -d /tmp/peer-bench-home.XXXXXX)
  rss_file=$home/rss
  HOME=$home XDG_CONFIG_HOME=$home/config TMPDIR=$home ALSOFT_DRIVERS=null MORVIK_TIMING=1 \
    /usr/bin/time -f "%M" -o "$rss_file" "$@" >/dev/null 2>"$home/stderr" &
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

# Private dirty and PSS of the process now, in kB: "private_dirty pss".
smaps_now() {
  awk '/^Private_Dirty:/ {d = $2} /^Pss:/ {p = $2} END {print d + 0, p + 0}' "/proc/$pid/smaps_rollup" 2>/dev/null || echo "0 0"
}

# The stall log of the session (MORVIK_TIMING=1), appended to $stall_log.
keep_stalls() {
  # "stall: 42.0 ms in timer (help frame)" -> "42 timer (help frame)"
  sed -n 's/^morvik: stall: \([0-9.]*\) ms in \(.*\)$/\1 \2/p' "$home/stderr" 2>/dev/null |
    awk '{v = $1; $1 = ""; printf "%.0f%s; ", v, $0}' >>"$stall_log"
  echo >>"$stall_log"
}

finish_timed() {
  for _ in $(seq 100); do kill -0 "$timer" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null; wait "$timer" 2>/dev/null
  tail -n 1 "$rss_file"
  rm -rf "$home"
}

measure_peer() {
  launch_timed "${peer_run[@]}"
  timeout 60 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1
  sleep 2
  local share; share=$(idle_share)
  local mem; mem=$(smaps_now)
  kill -TERM "$pid" 2>/dev/null
  local rss; rss=$(finish_timed)
  echo "$share $rss $mem"
}

# The game's start screen: the intro skipped, the name entry waiting with its cursor.
measure_morvik_start() {
  launch_timed "$morvik"
  local screen; screen=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
  sleep 1
  xdotool windowfocus --sync "$screen" mousemove --window "$screen" 30 30 key space 2>/dev/null
  sleep 3
  local share; share=$(idle_share)
  local mem; mem=$(smaps_now)
  kill -TERM "$pid" 2>/dev/null
  local rss; rss=$(finish_timed)
  echo "$share $rss $mem"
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
  local mem; mem=$(smaps_now)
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
  keep_stalls
  local rss; rss=$(finish_timed)
  echo "$share $rss $mem"
}

stall_log=$(mktemp /tmp/peer-bench-stalls.XXXXXX)
memory_runs=$(( runs < 3 ? runs : 3 ))
mb() { awk '{printf "%.1f\n", $1 / 1024}'; }
for label in peer morvik-start morvik3 morvik13; do
  shares=(); rss=(); dirty=(); pss=()
  for _ in $(seq "$memory_runs"); do
    case $label in
      peer) read -r s m d p < <(measure_peer) ;;
      morvik-start) read -r s m d p < <(measure_morvik_start) ;;
      morvik3) read -r s m d p < <(measure_morvik 3) ;;
      morvik13) read -r s m d p < <(measure_morvik 13) ;;
    esac
    shares+=("$s"); rss+=("$m"); dirty+=("$d"); pss+=("$p")
  done
  echo "$label: idle share of one core $(printf '%s\n' "${shares[@]}" | summary) %"
  echo "$label: private dirty $(printf '%s\n' "${dirty[@]}" | mb | summary) MB; PSS $(printf '%s\n' "${pss[@]}" | mb | summary) MB; max RSS $(printf '%s\n' "${rss[@]}" | mb | summary) MB"
done
# Every turn of the game's main loop over 40 ms in the sessions above (start screen, intro
# skipped, a name, New game, a size change for 13, idle, Ctrl+Q, the exit screen), one session
# a line.
echo "morvik stall log (events handled for over 40 ms: ms, event (what ran inside), one session a line):"
sed 's/^/  /' "$stall_log"
rm -f "$stall_log"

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
