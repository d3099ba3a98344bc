#!/usr/bin/env bash
# Start-up of the real program to the end of its main window's first frame against an empty Qt
# window built the same way, each as a whole process; prints both medians and their ratio. A third run, the empty window with
# one Japanese label, is printed beside them: the empty window paints no text and so never loads
# a font, which any window with text must do before its first paint.
#
# Last, the text pane's appends: 500 sheets against ten times 50, in the window, in-process.
#
# usage: scripts/bench_startup.sh [build dir] [runs]   (default build/dev, 15 runs)
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/dev}
runs=${2:-15}

if [ ! -d "$build" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target startup_bench ritora >/dev/null
bench=$(realpath "$build/bench/startup_bench")
ritora=$(realpath "$build/ritora")

# The window reads its tables from the start folder: a copy of the shipped data.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$here/data" "$tmp/data"
cd "$tmp"


# One X server for every run when Xvfb is there; otherwise Qt's offscreen platform.
if command -v Xvfb >/dev/null; then
    display=:$((90 + RANDOM % 100))
    Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
    sleep 1
    export DISPLAY=$display
    unset QT_QPA_PLATFORM
    platform="xvfb"
else
    export QT_QPA_PLATFORM=offscreen
    platform="offscreen"
fi

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Whole processes, from exec to the end of the first frame, in milliseconds.
ms() {
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000000))
}

# Alternate them so that a change in machine load touches all alike.
: >window.ms
: >empty.ms
: >label.ms
for ((i = 0; i < runs; i++)); do
    # Set by the shell, not through env(1): an extra exec would be counted against the window.
    RITORA_EXIT_AFTER_FIRST_FRAME=1 ms "$ritora" >>window.ms
    ms "$bench" empty >>empty.ms
    ms "$bench" label >>label.ms
done

window=$(median <window.ms)
empty=$(median <empty.ms)
label=$(median <label.ms)
echo "platform: $platform, runs: $runs each, whole processes from exec to the first frame"
echo "ritora (RITORA_EXIT_AFTER_FIRST_FRAME=1): $window ms (median)"
echo "empty window:                             $empty ms (median)"
echo "empty window with one label in the window's font: $label ms (median)"
awk -v w="$window" -v e="$empty" 'BEGIN { printf "ratio: %.2f\n", w / e }'

# The text pane: 500 sheets written one after another through the window against ten times 50,
# the time a pane whose appends do not grow with its length would take.
joist=$here/tests/golden/joists/worked_example.nda
: >pane500.ms
: >pane50.ms
for ((i = 0; i < 5; i++)); do
    "$bench" pane 500 "$joist" 2>/dev/null >>pane500.ms
    "$bench" pane 50 "$joist" 2>/dev/null >>pane50.ms
done
many=$(median <pane500.ms)
few=$(median <pane50.ms)
awk -v m="$many" -v f="$few" 'BEGIN { printf "text pane: 500 sheets %.0f ms, 10 x 50 sheets %.0f ms, ratio %.2f\n", m, 10 * f, m / (10 * f) }'
