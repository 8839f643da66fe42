#!/usr/bin/env bash
# The real game on a Wayland desktop (a headless weston): with only Wayland it says why it
# cannot draw and ends with status 1; with XWayland beside it, it opens its window through X11.
#   wayland_desktop_test.sh <morvik executable>
set -u
game="$1"
work="$(mktemp -d "${TMPDIR:-/tmp}/morvik-wayland-XXXXXX")"
chmod 700 "$work"
weston_pid=""
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

export XDG_RUNTIME_DIR="$work/run" HOME="$work/home" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"

# Waits (up to 20 s) until the command succeeds.
wait_for() {
    for _ in $(seq 1 200); do
        if eval "$1"; then return 0; fi
        sleep 0.1
    done
    return 1
}

start_weston() {
    weston --backend=headless-backend.so --socket="$1" --idle-time=0 "${@:2}" >"$work/weston-$1.log" 2>&1 &
    weston_pid=$!
    wait_for "[ -S '$XDG_RUNTIME_DIR/$1' ]" || fail "weston did not start: $(tail -3 "$work/weston-$1.log")"
}

stop_weston() {
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
    weston_pid=""
}

# 1. Wayland alone.
start_weston wl-alone
env -u DISPLAY WAYLAND_DISPLAY=wl-alone "$game" >"$work/alone.out" 2>"$work/alone.err"
status=$?
[ "$status" -eq 1 ] || fail "status $status with Wayland alone (want 1)"
grep -q "XWayland" "$work/alone.err" || fail "no word of XWayland: $(cat "$work/alone.err")"
stop_weston

# 2. Wayland with XWayland: the game chooses X11 and its window opens.
start_weston wl-x --xwayland
wait_for "grep -q 'xserver listening on display' '$work/weston-wl-x.log'" || fail "no XWayland: $(tail -3 "$work/weston-wl-x.log")"
display="$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston-wl-x.log" | head -1)"
env DISPLAY="$display" WAYLAND_DISPLAY=wl-x "$game" >"$work/x.out" 2>"$work/x.err" &
game_pid=$!
if ! wait_for "DISPLAY='$display' xdotool search --pid $game_pid >/dev/null 2>&1"; then
    kill "$game_pid" 2>/dev/null
    fail "no game window through XWayland: $(tail -3 "$work/x.err")"
fi
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
echo "Wayland alone: status 1 with the XWayland hint; Wayland with XWayland: the window opened on $display"
