#!/bin/sh
# Peak memory of headless careers of the default world: one run of
# kallendra-sim for each number of seasons given (default 1 5 20), its peak
# resident size as the system counts it.
# Usage: bench/scripts/season_memory.sh [BIN_DIR] [SEASONS...]
set -e
bin=${1:-build/bin}
[ $# -gt 0 ] && shift
seasons=${*:-1 5 20}
for s in $seasons; do
    out=$( (cd "$bin" && /usr/bin/time -f '%M %e %U' ./kallendra-sim --seed 7 --seasons "$s" >/dev/null) 2>&1 | tail -1)
    set -- $out
    printf '%2s seasons: peak %6.1f MiB  wall %7.1f s  user %7.1f s\n' "$s" "$(echo "$1 / 1024" | bc -l)" "$2" "$3"
done
