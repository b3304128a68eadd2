#!/bin/sh
# Idle CPU of the game in a real window: the share of one core the process
# takes while nobody touches it, over SECONDS, read from /proc/<pid>/stat
# (user and system time of all its threads). First on the main menu; then,
# when xdotool is installed, in the main frame of a new career that the script
# starts with the mouse and keyboard (the default 1280 x 960 window).
# Without a display it runs itself under xvfb-run. The game runs with a home
# folder of its own, so no real settings or saves are touched.
# With SHOT_DIR (needs xwd and ImageMagick's convert) the screen is saved
# after each measurement, to see what was measured.
# Usage: bench/scripts/idle_cpu.sh [BIN_DIR] [SECONDS] [SHOT_DIR]
set -e
bin=$(cd "${1:-build/bin}" && pwd)
seconds=${2:-10}
shots=${3:-}
[ -n "$shots" ] && shots=$(mkdir -p "$shots" && cd "$shots" && pwd)
if [ -z "$DISPLAY" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$bin" "$seconds" "$shots"
fi
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/home"
tick=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

measure() {
    before=$(cpu_ticks "$pid")
    sleep "$seconds"
    after=$(cpu_ticks "$pid")
    awk -v d=$((after - before)) -v t="$tick" -v s="$seconds" -v what="$1" \
        'BEGIN { printf "%-28s %6.1f %% of a core (%.2f s of CPU in %d s)\n", what, 100 * d / t / s, d / t, s }'
    if [ -n "$shots" ]; then
        xwd -root -silent | convert xwd:- "$shots/idle_$2.png"
    fi
}

# Clicks at a point of the interface (the window's own pixels).
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.3
}
type_text() {
    xdotool type --delay 30 "$1"
    sleep 0.3
}

(cd "$bin" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" exec ./kallendra) &
pid=$!
sleep 4
measure "main menu, idle" main_menu

if ! command -v xdotool >/dev/null 2>&1; then
    echo "main frame: skipped (install xdotool to measure it)"
    exit 0
fi
window=$(xdotool search --sync --pid "$pid" --name "Kallendra" | head -1)
# New Career, a game name, Next; a coach's name, Start!
click 430 610
click 700 352
type_text "Idle bench"
measure "game name, cursor blinking" name_box
click 786 604
sleep 8
click 700 352
type_text "Ida"
click 700 382
type_text "Bench"
click 786 604
sleep 6
measure "main frame, idle" main_frame
