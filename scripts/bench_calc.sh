#!/usr/bin/env bash
# `ritora calc` over many member files in one call against only reading them (`cat`): the
# batch on one thread, on 2, 4 and all cores, the memory peak over many files against few,
# and that of one file at the size limit (calc and diff) against a small one. Runs alternate
# with cat's; figures are medians.
#
# usage: scripts/bench_calc.sh <ritora> [data dir] [count] [rounds]
set -eu

ritora=$(realpath "$1")
here=$(cd "$(dirname "$0")/.." && pwd)
data=${2:-$here/data}
count=${3:-10000}
rounds=${4:-5}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$data" "$tmp/data"
bash "$here/scripts/bench_files.sh" "$count" "$tmp/files"

cd "$tmp"
files=(files/*)
cores=$(nproc)

seconds() {
    local t0 t1
    t0=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || (($? <= 2))
    t1=$(date +%s.%N)
    echo "$t1 - $t0" | bc -l
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }

for threads in 1 2 4 "$cores"; do
    : >"$tmp/calc" && : >"$tmp/cat"
    for ((r = 0; r < rounds; r++)); do
        seconds env QT_QPA_PLATFORM=offscreen "$ritora" calc -j "$threads" "${files[@]}" >>"$tmp/calc"
        seconds cat "${files[@]}" >>"$tmp/cat"
    done
    c=$(median <"$tmp/calc") k=$(median <"$tmp/cat")
    printf 'calc -j %-3s %.3f s   cat %.3f s   ratio %.2f\n' "$threads" "$c" "$k" "$(echo "$c / $k" | bc -l)"
done

few=$(peak "$ritora" calc -j 1 "${files[@]:0:10}")
many=$(peak "$ritora" calc -j 1 "${files[@]}")
printf 'memory peak: %d files %d KiB, 10 files %d KiB, difference %d KiB\n' "$count" "$many" "$few" $((many - few))

# One file at the size limit, a golden case followed by empty lines up to 8 MiB, against the
# case alone: lines past the kind's are not kept, so the peak grows by a few times the file.
small=$tmp/small.nda
big=$tmp/big.nda
cp "$here/tests/golden/joists/worked_example.nda" "$small"
{ cat "$small"; head -c $((8 * 1024 * 1024 - $(stat -c %s "$small"))) /dev/zero | tr '\0' '\n'; } >"$big"
size=$(($(stat -c %s "$big") / 1024))
alone=$(peak "$ritora" calc "$small")
calc_big=$(peak "$ritora" calc "$big")
diff_big=$(peak "$ritora" diff "$big" "$big")
printf 'memory peak: one file of %d KiB: calc %d KiB, diff of two %d KiB; the case alone %d KiB\n' \
    "$size" "$calc_big" "$diff_big" "$alone"
printf '             growth over the case alone: calc %.1f, diff %.1f times the file size\n' \
    "$(echo "($calc_big - $alone) / $size" | bc -l)" "$(echo "($diff_big - $alone) / $size" | bc -l)"
