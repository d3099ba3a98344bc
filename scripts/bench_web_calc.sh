#!/usr/bin/env bash
# The WebAssembly engine's batch under node against the native program's on one thread: `calc`
# over the same member files of every kind in one call each, whole processes (node's start and
# the module's compilation included). Runs alternate; figures are medians. The answers of both
# are compared first, so a batch that stopped early cannot pass for a fast one.
#
# usage: scripts/bench_web_calc.sh <native ritora> <web ritora> [count] [rounds]
#        (the web one: build/web/ritora, or a node launcher ending in .mjs)
set -eu

native=$(realpath "$1")
web=$(realpath "$2")
here=$(cd "$(dirname "$0")/.." && pwd)
count=${3:-10000}
rounds=${4:-3}
goal=3

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$here/data" "$tmp/data"
bash "$here/scripts/bench_files.sh" "$count" "$tmp/files"
cd "$tmp"
files=(files/*)

webCalc() {
    if [[ $web == *.mjs ]]; then node "$web" calc "$@"; else "$web" calc "$@"; fi
}
nativeCalc() { "$native" calc -j 1 "$@"; }

# calc ends with 1 when a check fails and 2 when a file stops: both are answers.
answers() {
    "$@" "${files[@]}" >"$tmp/answers" 2>/dev/null || (($? <= 2))
}
answers nativeCalc && mv "$tmp/answers" "$tmp/native.answers"
answers webCalc && mv "$tmp/answers" "$tmp/web.answers"
lines=$(wc -l <"$tmp/native.answers")
differ=$(diff "$tmp/native.answers" "$tmp/web.answers" | grep -c '^<' || true)
if ((lines != count || $(wc -l <"$tmp/web.answers") != count)); then
    echo "the batches did not answer every file: native $lines, web $(wc -l <"$tmp/web.answers") of $count" >&2
    exit 1
fi

seconds() {
    local t0 t1
    t0=$(date +%s.%N)
    "$@" "${files[@]}" >/dev/null 2>&1 || (($? <= 2))
    t1=$(date +%s.%N)
    echo "$t1 - $t0" | bc -l
}
median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

: >native.s && : >web.s
for ((r = 0; r < rounds; r++)); do
    seconds nativeCalc >>native.s
    seconds webCalc >>web.s
done
n=$(median <native.s) w=$(median <web.s)
printf 'web calc: %d files, %d answers differ; native -j 1 %.2f s, WebAssembly in node %.2f s\n' \
    "$count" "$differ" "$n" "$w"
awk -v w="$w" -v n="$n" -v g="$goal" \
    'BEGIN { r = w / n; printf "web calc ratio: %.2f (goal <= %d: %s)\n", r, g, r <= g ? "met" : "missed" }'
