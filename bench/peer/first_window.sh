#!/usr/bin/env bash
# Starts one program with a fresh home folder, waits until its first window is visible, prints
# the milliseconds from launch to that moment and ends the program.
#   first_window.sh PROGRAM [ARGS...]        (needs DISPLAY; run it under xvfb-run)
set -u
home=$(mktemp -d /tmp/peer-bench-home.XXXXXX)
trap 'rm -rf "$home"' EXIT
start=$(date +%s%N)
HOME=$home XDG_CONFIG_HOME=$home/config TMPDIR=$home ALSOFT_DRIVERS=null "$@" >/dev/null 2>&1 &
pid=$!
if timeout 60 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1; then
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
  status=0
else
  echo "no visible window within 60 s: $*" >&2
  status=1
fi
kill -TERM "$pid" 2>/dev/null
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -KILL "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit $status
