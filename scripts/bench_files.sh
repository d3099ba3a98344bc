#!/usr/bin/env bash
# Writes COUNT member files into DIR for the batch benchmarks: the golden cases of every kind in
# turn, each copy with its sixth line (a length on the member pages) varied so that the files
# are not all alike. Prints how many files and cases.
#
# usage: scripts/bench_files.sh <count> <dir>
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
count=$1 dir=$2
# The files are code page 932 as bytes; its trail bytes are never CR or LF, so lines split
# and join without converting them, and no process is started per file.
export LC_ALL=C

mapfile -t cases < <(find "$here/tests/golden" -mindepth 2 -type f ! -name '*.out.*' ! -name '*.txt' ! -name '*.actual' | sort)
mkdir -p "$dir"
for ((i = 0; i < count; i++)); do
    src=${cases[$((i % ${#cases[@]}))]}
    mapfile -t lines <"$src"
    lines=("${lines[@]%$'\r'}")
    [[ ${lines[5]} =~ ^[0-9.]+$ ]] && lines[5]=$((60 + i % 300))
    printf -v name 'f%05d.%s' "$i" "${src##*.}"
    printf '%s\r\n' "${lines[@]}" >"$dir/$name"
done
printf 'files: %d (%d golden cases in turn)\n' "$count" "${#cases[@]}"
