#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the game as a ratio against a bare Qt window, the peak memory of a whole game,
# and the processor time of a wait inside a round, under Xvfb.
# Usage: bench/run.sh [build-dir] [starts of each program] [reference folder]
# A reference folder (the game's files from an earlier build) is measured in the same run, so a
# change can be judged against the program before it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
starts=${2:-9}
bin=$build/bin
bench=$build/bench
cmake --build "$build" --target zwiebeltanz zwassets zwbench_floor zwbench_textfloor \
    zwbench_startup zwbench_memory zwbench_pause >/dev/null

scratch=$(mktemp -d)
display_file=$scratch/display
# Xvfb picks a free display and says which.
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
until [ -s "$display_file" ]; do sleep 0.05; done
mkdir -m 700 "$scratch/runtime"
export DISPLAY=:$(head -n 1 "$display_file") SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$scratch/runtime

if [ -n "${3:-}" ]; then
    echo "reference: $3"
    "$bench/zwbench_startup" "$(realpath "$3")" "$bench/zwbench_floor" "$starts" "$scratch/reference" |
        tail -n 1
    echo "this build: $bin"
fi
"$bench/zwbench_startup" "$bin" "$bench/zwbench_floor" "$starts" "$scratch/starts"
# What Qt's text machinery alone costs: a window with the board's menu bar and eight labels,
# against the same floor.
"$bench/zwbench_startup" "$bench" "$bench/zwbench_floor" "$starts" "$scratch/text" \
    zwbench_textfloor | tail -n 1

# A first start's folder: the game's files without its highscore or settings.
mkdir "$scratch/memory"
for f in "$bin"/zwiebeltanz "$bin"/*.DLL "$bin"/*.dll "$bin"/*.rcc; do
    ln "$f" "$scratch/memory/" 2>/dev/null || cp "$f" "$scratch/memory/"
done
"$bench/zwbench_memory" "$scratch/memory" | tail -n 1

"$bench/zwbench_pause"
