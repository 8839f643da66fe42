#!/bin/sh
# Announces a desktop panel on the X server's root window the way a desktop does (a window
# manager that supports _NET_WORKAREA, and the work area left beside the panel), then runs the
# test program given. The server must not reset when xprop leaves (with_xvfb.sh sees to that).
set -e
root=$(xwininfo -root | awk '/Window id/ {print $4}')
xprop -root -f _NET_SUPPORTING_WM_CHECK 32x -set _NET_SUPPORTING_WM_CHECK "$root"
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_WORKAREA
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$1"
shift
exec "$@"
