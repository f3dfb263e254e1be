#!/usr/bin/env bash
# Start-up time of the game under Xvfb and the cost of a wait inside a round.
# Usage: bench/run.sh [build-dir] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-15}
game=$build/bin/zwiebeltanz
display=:97
Xvfb $display -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy

# From starting the process to the board's window being mapped, polled every few
# milliseconds. The greeting and its sound come after that and are not counted.
times=()
for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$game" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^Zwiebeltanz! V1\.0$' >/dev/null 2>&1; do
        sleep 0.002
    done
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
    kill $pid
    wait $pid 2>/dev/null || true
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start-up to board shown, $runs runs: median ${sorted[$((runs / 2))]} ms," \
     "min ${sorted[0]} ms, max ${sorted[$((runs - 1))]} ms"

"$build/bin/zwbench_pause"
