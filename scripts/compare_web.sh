#!/usr/bin/env bash
# Calculates random variants of every golden input with the desktop program and with the
# WebAssembly engine and compares what they answer byte for byte: the `calc --json` line of
# each file (every cell's text), the same after the load and wind dialogs (`--loads`), the
# `calc --sheet` text, the data files written, stderr and the exit status. Each difference is printed with its file and line.
#
# usage: compare_web.sh NATIVE WEB DATA GOLDEN SEED COUNT [WORK]
#   NATIVE, WEB  the two programs (build/dev/ritora, build/web/ritora)
#   DATA         the shipped data folder; GOLDEN the golden cases (tests/golden)
#   SEED, COUNT  the variants: COUNT files of each golden input, the same for the same SEED
#   WORK         keep the variants and answers there (default: a temporary folder, removed)
# Exits 1 when any file differs.
set -u

native=$1 web=$2 data=$3 golden=$4 seed=$5 count=$6 work=${7:-}
here=$(cd "$(dirname "$0")" && pwd)
for program in "$native" "$web"; do
    [[ -x $program ]] || { echo "no program $program: build the dev and web presets first"; exit 2; }
done
native=$(realpath "$native") web=$(realpath "$web")
kept=$work
if [[ -z $work ]]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work"
python3 "$here/make_variants.py" "$golden" "$data" "$work" "$seed" "$count" || exit 2

# The sheet's header carries the clock.
normalise() {
    sed -E 's/^(ritora[0-9A-Za-z]*   ).*$/\1<date time>/'
}

files=0 differing=0
for start in "$work"/*/; do
    start=${start%/}
    case=$(basename "$start")
    mapfile -t variants < <(cd "$start" && ls v[0-9]*.*)
    files=$((files + ${#variants[@]}))
    for side in native web; do
        program=${!side}
        rm -rf "$start/out-$side"
        (cd "$start" && "$program" calc --json "${variants[@]}") \
            >"$start/$side.json" 2>"$start/$side.json.err"
        echo $? >"$start/$side.json.rc"
        (cd "$start" && "$program" calc --json --loads "${variants[@]}") \
            >"$start/$side.loads" 2>"$start/$side.loads.err"
        echo $? >"$start/$side.loads.rc"
        (cd "$start" && "$program" calc --sheet --out "out-$side" "${variants[@]}") \
            2>"$start/$side.sheet.err" | normalise >"$start/$side.sheet"
        echo "${PIPESTATUS[0]}" >"$start/$side.sheet.rc"
    done
    # One JSON line per file, in the order given: name the file and the cells that differ.
    found=$(python3 - "$start" <<'PY'
import json, sys
for kind in ("json", "loads"):
    a = open(f"{sys.argv[1]}/native.{kind}", encoding="utf-8").read().splitlines()
    b = open(f"{sys.argv[1]}/web.{kind}", encoding="utf-8").read().splitlines()
    if len(a) != len(b):
        print(f"  {kind}: {len(a)} lines native, {len(b)} web")
    for la, lb in zip(a, b):
        if la == lb:
            continue
        ja, jb = json.loads(la), json.loads(lb)
        cells_a = {c["name"]: c for c in ja.get("cells", [])}
        cells_b = {c["name"]: c for c in jb.get("cells", [])}
        names = [n for n in sorted(set(cells_a) | set(cells_b)) if cells_a.get(n) != cells_b.get(n)]
        for name in names:
            ta = cells_a.get(name, {}).get("text")
            tb = cells_b.get(name, {}).get("text")
            print(f"  {kind} {ja.get('file')}: {name} native {ta!r} web {tb!r}")
        if not names:
            print(f"  {kind} {ja.get('file')}: native {la[:300]}")
            print(f"  {kind} {jb.get('file')}: web    {lb[:300]}")
PY
    )
    for what in json.err json.rc loads.err loads.rc sheet.err sheet.rc; do
        cmp -s "$start/native.$what" "$start/web.$what" ||
            found+=$'\n'"  $what: $(diff "$start/native.$what" "$start/web.$what" | head -n 6 | tr '\n' ' ')"
    done
    if ! cmp -s "$start/native.sheet" "$start/web.sheet"; then
        found+=$'\n'"  sheet:"$'\n'"$(diff -U 3 --label native --label web "$start/native.sheet" \
            "$start/web.sheet" | sed 's/^/    /' | head -n 60)"
    fi
    for file in "${variants[@]}"; do
        if [[ -f $start/out-native/$file || -f $start/out-web/$file ]] &&
            ! cmp -s "$start/out-native/$file" "$start/out-web/$file"; then
            found+=$'\n'"  data file $file:"$'\n'"$(diff <(iconv -f CP932 -t UTF-8 "$start/out-native/$file") \
                <(iconv -f CP932 -t UTF-8 "$start/out-web/$file") | sed 's/^/    /' | head -n 8)"
        fi
    done
    found=${found#$'\n'}
    if [[ -n $found ]]; then
        differing=$((differing + 1))
        echo "DIFF  $case${kept:+ (variants in $start)}"
        echo "$found"
    fi
done

echo "$files variants of seed $seed: $differing of $(ls -d "$work"/*/ | wc -l) inputs differ"
((differing == 0))
