#!/bin/sh
# Runs a command on a desktop: a window manager on the X server (openbox, or metacity with its
# compositor) and a panel along the top of the screen that reserves its height
# (a dock window with a strut), as a player's desktop has. Waits for the manager to announce
# itself and for the work area to leave the panel out, so the command starts on a ready
# desktop; ends both afterwards. The exit status is the command's.
#
#   with_window_manager.sh openbox|metacity PANEL_PROGRAM PANEL_HEIGHT COMMAND [ARGUMENT...]
set -u
manager=$1 panel_program=$2 panel_height=$3
shift 3
scratch=$(mktemp -d "${TMPDIR:-/tmp}/with-wm.XXXXXX") || exit 1
wm="" panel=""
finish() {
  [ -n "$panel" ] && kill "$panel" 2>/dev/null && wait "$panel" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Polls a condition for up to 30 s (a loaded machine starts a manager slowly); false at the end.
wait_for() {
  tries=0
  until eval "$1"; do
    tries=$((tries + 1))
    [ $tries -gt 600 ] && return 1
    sleep 0.05
  done
}

# The managers keep their settings and caches in the home folder: a private one.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_CACHE_HOME="$scratch/home/.cache"
mkdir -p "$XDG_CONFIG_HOME"
# The panel first: a manager takes the windows it finds as it starts, struts included, and a
# panel mapped while the manager is still starting could be missed.
"$panel_program" "$panel_height" &
panel=$!
if ! wait_for 'xwininfo -name "desktop panel" 2>/dev/null | grep -q IsViewable'; then
  echo "with_window_manager.sh: the panel did not show" >&2
  exit 1
fi
case "$manager" in
  openbox) openbox --sm-disable >"$scratch/wm.log" 2>&1 & ;;
  metacity)
    # GSettings without a session bus: the defaults, kept in memory. Debian 12's metacity (3.46)
    # composites with its XRender compositor ("--composite" is its older, deprecated spelling).
    GSETTINGS_BACKEND=memory metacity --replace --sm-disable --compositor=xrender >"$scratch/wm.log" 2>&1 & ;;
  *) echo "with_window_manager.sh: unknown manager $manager" >&2; exit 2 ;;
esac
wm=$!
if ! wait_for 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'; then
  echo "with_window_manager.sh: $manager did not start:" >&2
  cat "$scratch/wm.log" >&2
  exit 1
fi
if ! wait_for "xprop -root _NET_WORKAREA 2>/dev/null | grep -q '= 0, $panel_height,'"; then
  echo "with_window_manager.sh: $manager never left the panel out of the work area:" >&2
  xprop -root _NET_WORKAREA >&2
  cat "$scratch/wm.log" >&2
  exit 1
fi
"$@"
