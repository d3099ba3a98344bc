#!/usr/bin/env bash
# Start-up to the first paint of the main window against an empty Qt window built the same way,
# each in fresh processes; prints both medians and their ratio. A third run, the empty window with
# one Japanese label, is printed beside them: the empty window paints no text and so never loads
# a font, which any window with text must do before its first paint.
#
# usage: scripts/bench_startup.sh [build dir] [runs]   (default build/dev, 15 runs)
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/dev}
runs=${2:-15}

if [ ! -d "$build" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target startup_bench >/dev/null
bench=$(realpath "$build/bench/startup_bench")

# The window reads its tables from the start folder: a copy of the shipped data.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$here/data" "$tmp/data"
cd "$tmp"

# A real X server when there is one to start; otherwise Qt's offscreen platform.
if command -v xvfb-run >/dev/null; then
    run() { xvfb-run -a "$bench" "$1"; }
    platform="xvfb"
else
    run() { QT_QPA_PLATFORM=offscreen "$bench" "$1"; }
    platform="offscreen"
fi

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Alternate the two so that a change in machine load touches both alike.
: >window.ms
: >empty.ms
: >label.ms
for ((i = 0; i < runs; i++)); do
    run window >>window.ms 2>/dev/null
    run empty >>empty.ms 2>/dev/null
    run label >>label.ms 2>/dev/null
done

window=$(median <window.ms)
empty=$(median <empty.ms)
label=$(median <label.ms)
echo "platform: $platform, runs: $runs each"
echo "main window to first paint:  $window ms (median)"
echo "empty window to first paint: $empty ms (median)"
echo "empty window with one label in the window's font: $label ms (median)"
awk -v w="$window" -v e="$empty" 'BEGIN { printf "ratio: %.2f\n", w / e }'
