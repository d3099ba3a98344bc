#!/usr/bin/env bash
# How long `ritora calc` takes over 1,000 joist files in one call, against only reading them
# (`cat`), so a slow start-up or calculation shows as a ratio.
#
# usage: scripts/bench_calc.sh <ritora> [data dir] [count]
set -eu

ritora=$(realpath "$1")
here=$(cd "$(dirname "$0")/.." && pwd)
data=${2:-$here/data}
count=${3:-1000}
case_file=$here/tests/golden/joists/worked_example.nda

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$data" "$tmp/data"
mkdir "$tmp/files"

# Copies of one joist case with the span (line 6) varied from 60 to 360 cm.
mapfile -t lines < <(iconv -f CP932 -t UTF-8 "$case_file" | tr -d '\r')
for ((i = 0; i < count; i++)); do
    lines[5]=$((60 + i * 300 / count))
    printf '%s\r\n' "${lines[@]}" | iconv -f UTF-8 -t CP932 >"$tmp/files/j$(printf %04d "$i").nda"
done

cd "$tmp"
files=(files/*.nda)
calc=(env QT_QPA_PLATFORM=offscreen "$ritora" calc "${files[@]}")

# seconds <command...>: wall time of one run, output discarded; a red verdict is not a failure.
seconds() {
    local t0 t1
    t0=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || (($? == 1))
    t1=$(date +%s.%N)
    echo "$t1 - $t0" | bc -l
}

"${calc[@]}" >"$tmp/answers" 2>/dev/null || true
answered=$(wc -l <"$tmp/answers")
((answered == count)) || { echo "ritora calc answered $answered of $count files" >&2; exit 1; }

best_calc= best_cat=
for _ in 1 2 3; do
    c=$(seconds "${calc[@]}")
    k=$(seconds cat "${files[@]}")
    [[ -z $best_calc ]] || (($(echo "$c < $best_calc" | bc -l))) && best_calc=$c
    [[ -z $best_cat ]] || (($(echo "$k < $best_cat" | bc -l))) && best_cat=$k
done
printf 'ritora calc, %d files: %.3f s (%.2f ms a file)\n' "$count" "$best_calc" "$(echo "$best_calc * 1000 / $count" | bc -l)"
printf 'cat,         %d files: %.3f s\n' "$count" "$best_cat"
printf 'ratio: %.1f\n' "$(echo "$best_calc / $best_cat" | bc -l)"
