#!/usr/bin/env bash
# Runs every fuzz target of the `fuzz` preset for a while, each from a seed corpus made of the
# golden cases, the shipped tables and fuzz/seeds/<target>/; a crash leaves its input under
# build/fuzz/crashes. fuzz/seeds keeps every input a target has crashed on, so that each run
# tries it again. A target that ends well must leave its temporary folder empty.
#
# usage: scripts/fuzz.sh [seconds per target]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
# Absolute: the targets move into a start folder of their own.
build=$PWD/build/fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

seeds=$build/seeds
rm -rf "$seeds"
mkdir -p "$seeds"/{numbers,table_line,member_file,fixed_basic_data,text_pane} "$build/crashes" "$build/corpus"
printf '%s' 45.5 >"$seeds/numbers/a"
printf '%s' ' -1.25E+3 ' >"$seeds/numbers/b"
printf '%s' 1e308 >"$seeds/numbers/c"
printf '%s' 0.455 >"$seeds/numbers/d"
cp data/*.txt "$seeds/table_line/"
cp data/kihon.txt "$seeds/fixed_basic_data/"
n=0
for input in tests/golden/*/*.*; do
    # Inputs only: not the expected outputs, nor a case's folder of tables laid over data/.
    [[ -f $input ]] || continue
    case $input in *.sheet.txt | *.report.txt | *.actual | *.out.*) continue ;; esac
    ext=${input##*.}
    { printf '%s\n' "$ext"; cat "$input"; } >"$seeds/member_file/$((n++))"
done
for target in numbers table_line member_file fixed_basic_data text_pane; do
    if [[ -d fuzz/seeds/$target ]]; then
        cp fuzz/seeds/$target/* "$seeds/$target/"
    fi
done
for sheet in tests/golden/*/*.sheet.txt; do
    iconv -f UTF-8 -t CP932 "$sheet" >"$seeds/text_pane/$(basename "$sheet")" 2>/dev/null || true
done

status=0
for target in numbers table_line member_file fixed_basic_data text_pane; do
    corpus=$build/corpus/$target
    mkdir -p "$corpus"
    temp=$build/tmp/$target
    rm -rf "$temp"
    mkdir -p "$temp"
    echo "fuzz_$target: ${seconds} s"
    if ! TMPDIR=$temp "$build/fuzz/fuzz_$target" "$corpus" "$seeds/$target" -max_total_time="$seconds" \
        -artifact_prefix="$build/crashes/$target-" -print_final_stats=0 >"$build/fuzz_$target.log" 2>&1; then
        echo "fuzz_$target failed; its log:" >&2
        tail -40 "$build/fuzz_$target.log" >&2
        status=1
    elif [[ -n $(ls -A "$temp") ]]; then
        echo "fuzz_$target left files in its temporary folder:" >&2
        ls -A "$temp" >&2
        status=1
    fi
    rm -rf "$temp"
done
exit $status
