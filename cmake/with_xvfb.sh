#!/bin/sh
# Runs a program on a virtual screen of its own: Xvfb picks a free display
# number itself (-displayfd), so parallel runs never meet on one server.
# Usage: with_xvfb.sh WxHxD PROGRAM [ARGS...]
set -e
screen=$1
shift
fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fdfile" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$fdfile"' EXIT
tries=0
while [ ! -s "$fdfile" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$server" 2>/dev/null; then
        echo "with_xvfb.sh: Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.05
done
DISPLAY=":$(head -n 1 "$fdfile")"
export DISPLAY
# The virtual screen's GL (llvmpipe) draws on the program's own thread unless
# told otherwise: ctest already runs a test on every core, and the driver's
# workers beside it only wait for cores (the pixels are the same).
LP_NUM_THREADS=${LP_NUM_THREADS:-0}
export LP_NUM_THREADS
status=0
"$@" || status=$?
exit "$status"
