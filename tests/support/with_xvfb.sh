#!/bin/sh
# Runs a command on an X server of its own, as `xvfb-run -a` does, without its race: xvfb-run
# picks the first display number without a lock file, and two of them started at the same
# moment (another developer's tests beside ours) can pick the same one, so a program meets a
# server that is already gone. Xvfb -displayfd lets the server take a free number itself and
# say which once it accepts connections. The server never resets: by default it resets when its
# last client leaves, and a program that connects in that moment (the next game a test starts,
# right after the previous one ended) is refused with "Unable to initialize GTK+".
#
#   with_xvfb.sh [-a] [-s "SERVER ARGUMENTS"] COMMAND [ARGUMENT...]
#
# -a is accepted (and needs nothing: the number is always chosen freely). The exit status is the
# command's.
set -u
server_args=""
while [ $# -gt 0 ]; do
  case "$1" in
    -a) shift ;;
    -s) server_args="$2"; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "with_xvfb.sh: no command to run" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb.XXXXXX") || exit 1
server=""
finish() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# shellcheck disable=SC2086 # the server arguments are words, as xvfb-run takes them
Xvfb -displayfd 3 -nolisten tcp -noreset $server_args 3>"$scratch/display" 2>"$scratch/server.log" &
server=$!
# The number arrives, ended by a newline, once the server is ready.
while ! grep -q '^[0-9][0-9]*$' "$scratch/display" 2>/dev/null; do
  if ! kill -0 "$server" 2>/dev/null; then
    echo "with_xvfb.sh: Xvfb did not start:" >&2
    cat "$scratch/server.log" >&2
    server=""
    exit 1
  fi
  sleep 0.05
done

DISPLAY=":$(cat "$scratch/display")"
export DISPLAY
unset XAUTHORITY
# The game keeps its one-instance lock in $XDG_RUNTIME_DIR when there is one: a developer's
# session shares that folder between every test, which would refuse the games of parallel
# tests. Without it the lock goes to the configuration folder, which every test makes its own.
unset XDG_RUNTIME_DIR
"$@"
