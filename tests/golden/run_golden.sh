#!/usr/bin/env bash
# Golden cases: each member data file under <golden>/<page>/ is calculated through the command
# line and its printed sheet, saved data file and composed report page are compared byte for
# byte with the expected ones beside it.
#
#   <page>/<case>.<ext>            the input, of a kind `ritora kinds` lists
#   <page>/<case>.sheet.txt        expected stdout of `ritora calc --sheet`, UTF-8; the sheet's
#                                  header clock reads "<date time>"
#   <page>/<case>.out.<ext>        expected data file after the calculation, CP932 bytes
#   <page>/<case>.report.txt       expected stdout of `ritora report --dump`, UTF-8, run in the
#                                  same start folder; the footer's clock reads "<date time>".
#                                  Empty when the calculation stops, as no report is composed
#   <page>/<case>.data/            optional: files laid over the copy of the data folder
#
# A mismatch (or a missing expected file) writes the actual output beside the expected one as
# <expected>.actual and prints a diff. Check an .actual by hand before renaming it.
#
# usage: run_golden.sh <ritora> <data dir> <golden dir> [case-name-filter]
set -u

ritora=$1 data=$2 golden=$3 filter=${4:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cases=0 failed=0

# The header line carries the clock; the first line that looks like it is the only one.
normalise() {
    sed -E '0,/^ritora[0-9A-Za-z]*   /s/^(ritora[0-9A-Za-z]*   ).*$/\1<date time>/'
}
# The report's footer text "ritora<tag>   <clock>", the fifth field of its line; its position
# stays, so a misplaced footer still differs.
normaliseFooter() {
    sed -E 's/^([^\t]*\t[^\t]*\t[^\t]*\t[^\t]*\tritora[0-9A-Za-z]*   ).*$/\1<date time>/'
}

# compare <actual file> <expected file> <what>
compare() {
    local actual=$1 expected=$2 what=$3
    if [[ -f $expected ]] && cmp -s "$actual" "$expected"; then
        rm -f "$expected.actual"
        return 0
    fi
    cp "$actual" "$expected.actual"
    if [[ -f $expected ]]; then
        echo "  $what differs (actual in ${expected#"$golden"/}.actual):"
        # Data files are CP932: show them as UTF-8 so the diff is readable.
        if [[ $what == "data file" ]]; then
            diff -u --label expected --label actual <(iconv -f CP932 -t UTF-8 "$expected") \
                <(iconv -f CP932 -t UTF-8 "$actual") | sed 's/^/    /'
        else
            diff -u --label expected --label actual "$expected" "$actual" | sed 's/^/    /'
        fi
    else
        echo "  no expected $what: wrote ${expected#"$golden"/}.actual"
    fi
    return 1
}

shopt -s nullglob
inputs=()
for ext in $("$ritora" kinds | cut -f1); do
    inputs+=("$golden"/*/*."$ext")
done
for input in "${inputs[@]}"; do
    name=$(basename "$input")
    [[ $name == *.out.* ]] && continue
    [[ -n $filter && $name != *"$filter"* ]] && continue
    base=${input%.*} ext=${input##*.}
    cases=$((cases + 1))

    start=$tmp/start
    rm -rf "$start" && mkdir -p "$start"
    cp -r "$data" "$start/data"
    [[ -d $base.data ]] && cp -r "$base.data/." "$start/data/"
    cp "$input" "$start/$name"

    (cd "$start" && "$ritora" calc --sheet --out out "$name") >"$tmp/stdout" 2>"$tmp/stderr"
    status=$?
    normalise <"$tmp/stdout" >"$tmp/sheet"
    (cd "$start" && "$ritora" report --dump "$name") >"$tmp/dump" 2>>"$tmp/stderr"
    dumpStatus=$?
    normaliseFooter <"$tmp/dump" >"$tmp/page"

    ok=1
    compare "$tmp/sheet" "$base.sheet.txt" "sheet" >"$tmp/report" || ok=0
    if [[ -f $start/out/$name ]]; then
        compare "$start/out/$name" "$base.out.$ext" "data file" >>"$tmp/report" || ok=0
    else
        echo "  no data file written" >>"$tmp/report"
        ok=0
    fi
    compare "$tmp/page" "$base.report.txt" "report page" >>"$tmp/report" || ok=0
    # Both commands judge the same calculation, so they must agree on the verdict.
    if ((dumpStatus != status)); then
        echo "  report --dump exits $dumpStatus, calc $status" >>"$tmp/report"
        ok=0
    fi
    if ((ok)); then
        echo "ok    ${input#"$golden"/} (exit $status)"
    else
        failed=$((failed + 1))
        echo "FAIL  ${input#"$golden"/} (exit $status)"
        cat "$tmp/report"
        sed 's/^/    stderr: /' "$tmp/stderr"
    fi
done

echo "$((cases - failed)) of $cases golden cases match"
((cases > 0)) || { echo "no golden cases found under $golden"; exit 1; }
((failed == 0))
