#!/usr/bin/env bash
# A scripted play session of the real morvik program under LeakSanitizer, on its own Xvfb.
#   bench/leak/play_session.sh <morvik built with -fsanitize=address> <seconds of play> <report folder>
# The player skips the intro, types a name, starts a new game, then until the time is up drags
# rows and columns, asks for hints, opens the menu's panels, undoes and redoes; finally quits
# through the menu's exit strip and leaves the exit screen. LeakSanitizer's report is written
# when the program ends; the last line printed sums it up (leaks left after the suppressions
# in lsan.supp, which name only libraries outside the project).
set -uo pipefail
here="$(cd "$(dirname "$(readlink -f "$0")")" && pwd)"
program="$(readlink -f "$1")"
seconds="$2"
report="$3"
mkdir -p "$report"
rm -f "$report"/lsan.* "$report"/steps.log
scratch="$(mktemp -d "${TMPDIR:-/tmp}/morvik-leak-XXXXXX")"
mkdir -p "$scratch/home/config" "$scratch/tmp"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$scratch/display")"

# LEAK_SHOTS=1 keeps a screenshot of the first round's hint, statistics and help in the report.
shot() { if [ "${LEAK_SHOTS:-0}" = 1 ] && [ "$rounds" = 1 ]; then import -window root "$report/$1.png" 2>/dev/null; fi; }
step() { echo "$(date +%T.%N | cut -c1-12) $*" >>"$report/steps.log"; }
xdo() { xdotool "$@" 2>/dev/null; }
# The program's visible window, optionally the one of that name.
window() {
  if [ $# -gt 0 ]; then xdo search --onlyvisible --pid "$game" --all --name "^$1\$" | tail -n 1
  else xdo search --onlyvisible --pid "$game" | tail -n 1; fi
}
wait_window() {
  local w=""
  for _ in $(seq 150); do w="$(window "$@")"; [ -n "$w" ] && break; sleep 0.2; done
  echo "$w"
}

HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/config" TMPDIR="$scratch/tmp" \
ALSOFT_DRIVERS=null GDK_BACKEND=x11 NO_AT_BRIDGE=1 \
ASAN_OPTIONS="detect_leaks=1:log_path=$report/lsan:malloc_context_size=40" \
LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=1:exitcode=23" \
  "$program" >"$report/stdout.log" 2>"$report/stderr.log" &
game=$!
step "started pid $game on $DISPLAY"

# ---- start screen: skip the intro, type a name, New game
start="$(wait_window)"
[ -n "$start" ] || { step "no start screen"; kill "$game" "$xvfb"; exit 1; }
sleep 1
xdo windowfocus --sync "$start"
xdo mousemove --window "$start" 30 30
xdo key space
xdo type --delay 60 leaktester
sleep 0.3
xdo mousemove --window "$start" 215 516   # "new_game:" of the start screen's layout
sleep 0.2
xdo click 1
main="$(wait_window MainDlg)"
[ -n "$main" ] || { step "no main window"; kill "$game" "$xvfb"; exit 1; }
step "main window $main"
sleep 1.5
eval "$(xdo getwindowgeometry --shell "$main")"   # X, Y of the main window
# The size-3 layout of the main window: board at (108, 76) 600 x 600, undo, redo and hint
# buttons in the top row, the menu's four strips (setup, statistics, help, exit) at (812, 290).
cell=200
at() { xdo mousemove $((X + $1)) $((Y + $2)); }
click_at() { at "$1" "$2"; sleep 0.15; xdo click 1; sleep 0.4; }
drag() {  # drag row or column $2 by $3 cells; $1 is "row" or "col"
  local kind="$1" line="$2" cells="$3" k
  local x0=$((108 + cell / 2)) y0=$((76 + cell / 2))
  if [ "$kind" = row ]; then y0=$((76 + line * cell + cell / 2)); else x0=$((108 + line * cell + cell / 2)); fi
  at "$x0" "$y0"; sleep 0.15; xdo mousedown 1
  for k in 1 2 3 4 5 6 7 8; do
    if [ "$kind" = row ]; then at $((x0 + cells * cell * k / 8)) "$y0"; else at "$x0" $((y0 + cells * cell * k / 8)); fi
    sleep 0.04
  done
  xdo mouseup 1; sleep 0.3
}
menu_strip() { click_at 1014 $((290 + $1 * 55 + 27)); }

RANDOM=7
end=$((SECONDS + seconds))
rounds=0
while [ "$SECONDS" -lt "$end" ]; do
  rounds=$((rounds + 1))
  drag row $((RANDOM % 3)) 1
  drag col $((RANDOM % 3)) -1
  drag row $((RANDOM % 3)) 2
  click_at 572 38        # undo
  click_at 572 38        # undo
  click_at 628 38        # redo
  click_at 684 38        # hint
  sleep 1.5; shot hint
  at 1014 400; sleep 0.3 # the menu shows while the pointer is over it
  menu_strip 1; sleep 0.6; shot statistics; menu_strip 1   # statistics, and back
  menu_strip 2; sleep 0.6; shot help; menu_strip 2         # help, and back
  at 1100 900; sleep 0.2
  kill -0 "$game" 2>/dev/null || break
done
step "played $rounds rounds in $seconds s"

# ---- quit: the menu's exit strip, then the exit screen
at 1014 400; sleep 0.3
menu_strip 3
sleep 2
for _ in $(seq 60); do
  kill -0 "$game" 2>/dev/null || break
  w="$(window)"
  if [ -n "$w" ] && [ "$w" != "$main" ]; then xdo windowfocus --sync "$w"; xdo key Escape; step "Escape on window $w"
  elif [ -n "$w" ]; then xdo windowfocus --sync "$w"; xdo key ctrl+q; step "ctrl+q on the main window"; fi
  sleep 1
done
wait "$game"; status=$?
step "exit status $status (23: leaks reported)"
cp "$scratch/home/config/MorvikAppDemo.conf" "$report/" 2>/dev/null
kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null
rm -rf "$scratch"

# ---- summary of the leak report
log="$(ls "$report"/lsan.* 2>/dev/null | head -1)"
if [ -z "$log" ]; then echo "rounds $rounds, exit $status: no leak report (no leaks)"; exit 0; fi
sum() { grep -E "^$1 leak of" "$log" | awk '{b += $4; o += $7} END {printf "%d bytes in %d objects", b, o}'; }
suppressed="$(sed -n '/Suppressions used:/,/^-\{10,\}/p' "$log" | awk '$1 ~ /^[0-9]+$/ {printf "%s%s bytes in %s objects (%s)", sep, $2, $1, $3; sep="; "}')"
echo "rounds $rounds, exit $status: direct $(sum Direct), indirect $(sum Indirect); suppressed ${suppressed:-none}; report $log"
