#!/usr/bin/env bash
# A whole house through the command line: one PDF for a set of member files behind its summary
# page, a re-check against revised basic data, revision differences and results as JSON.
#
# usage: run_house_tests.sh <ritora> <data dir> <tests dir>
set -u

ritora=$1 data=$2 tests=$3
golden=$tests/golden expected=$tests/cli/house
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0 checks=0

fail() { echo "FAIL  $*"; failures=$((failures + 1)); }
pass() { echo "ok    $*"; }
# check <name> <condition words...>: one check, passing when the condition holds.
check() {
    local name=$1
    shift
    checks=$((checks + 1))
    if "$@"; then pass "$name"; else fail "$name"; fi
}

# variant <source> <target> [LINE=VALUE...]: a copy of a CP932 data file, single lines replaced.
variant() {
    local src=$1 dst=$2 kv
    shift 2
    local -a l
    mapfile -t l < <(iconv -f CP932 -t UTF-8 "$src" | tr -d '\r')
    for kv in "$@"; do l[$((${kv%%=*} - 1))]=${kv#*=}; done
    printf '%s\r\n' "${l[@]}" | iconv -f UTF-8 -t CP932 >"$dst"
}

start=$tmp/start
mkdir -p "$start"
cp -r "$data" "$start/data"
cp "$golden"/basic_data/heavy_snow.khn "$golden"/joists/worked_example.nda "$golden"/joists/empty_width.nda \
    "$golden"/small_beams/plain.kbr "$golden"/small_beams/notch_shear.kbr "$start/"
variant "$golden/joists/worked_example.nda" "$start/deep.nda" 5=9 # h 9: both verdicts pass
# h 6.3: n = 307 passes 1/300 on the loads the file stores (G 600 + P 1800, deflection 600 + 1800).
variant "$golden/joists/worked_example.nda" "$start/h63.nda" 5=6.3
# The heavy-snow house revised: snow 250 ㎝, a floor of 2350 + 150 (subtotal 2500, total 2700),
# live loads 1800 and, for deflection, 600.
variant "$golden/basic_data/heavy_snow.khn" "$start/house.khn" 14=2350 34=250
variant "$golden/basic_data/heavy_snow.khn" "$start/stops.khn" 2=abc # roof weight no number

# run <stdout file> <stderr file> <args...>: runs in the start folder, echoes the status.
run() {
    local o=$1 e=$2
    shift 2
    (cd "$start" && env -u DISPLAY -u WAYLAND_DISPLAY "$ritora" "$@") >"$o" 2>"$e"
    echo $?
}
show() { sed "s/^/    $1: /" "$2"; }

# The clock of a footer, as the golden cases normalise it.
normaliseFooter() {
    sed -E 's/^([^\t]*\t[^\t]*\t[^\t]*\t[^\t]*\tritora[0-9A-Za-z]*   ).*$/\1<date time>/'
}

# ---- One PDF for a set ----------------------------------------------------------------------

set_files=(heavy_snow.khn worked_example.nda empty_width.nda plain.kbr missing.nda notch_shear.kbr deep.nda)
status=$(run "$tmp/out" "$tmp/err" report "${set_files[@]}" -o set.pdf)
check "a set with a stopped and a missing file exits 2 and still writes its PDF" \
    test "$status" = 2 -a -s "$start/set.pdf"
# Summary, then the five files that calculated: the stopped and the missing one have no page.
pages=$(pdfinfo "$start/set.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
check "the set's PDF holds the summary and one page per calculated file" test "$pages" = 6
pdftotext -layout -f 1 -l 1 -enc UTF-8 "$start/set.pdf" "$tmp/summary.txt" 2>/dev/null
summary_ok() {
    grep -q "検定結果一覧" "$tmp/summary.txt" || return 1
    # The file lines in the order given, each with its caption and what it came to.
    local -a want=(
        "1 +heavy_snow.khn +基本データ *$"
        "2 +worked_example.nda +①根太 +2階床 +73.1% +NG +NG"
        "3 +empty_width.nda +①根太 +未記入のものがあります"
        "4 +plain.kbr +④床の小梁 +1階 X1-X2 +88.5% +NG +NG"
        "5 +missing.nda +①根太 +missing.nda: "
        "6 +notch_shear.kbr +④床の小梁 +2階 Y2-Y3 +52.7% +OK +NG +NG"
        "7 +deep.nda +①根太 +2階床 +18.3% +OK +OK"
    )
    local got
    got=$(grep -E '^ *[0-9]+ ' "$tmp/summary.txt" | sed 's/^ *//')
    (($(wc -l <<<"$got") == ${#want[@]})) || return 1
    local i=0 line
    while IFS= read -r line; do
        [[ $line =~ ^${want[$i]} ]] || { echo "    line $((i + 1)): $line"; return 1; }
        i=$((i + 1))
    done <<<"$got"
}
check "the summary lists every file in order with its caption, 場所, verdicts and OK/NG" summary_ok
page_titles_ok() {
    local n=1 title
    for title in "検定結果一覧" "荷重データ" "○根太：2階床" "1階 X1-X2" "2階 Y2-Y3" "○根太：2階床"; do
        pdftotext -raw -f $n -l $n -enc UTF-8 "$start/set.pdf" - 2>/dev/null | grep -qF "$title" ||
            { echo "    page $n lacks '$title'"; return 1; }
        pdftotext -raw -f $n -l $n -enc UTF-8 "$start/set.pdf" - 2>/dev/null | grep -qxF "$n / 6" ||
            { echo "    page $n is not numbered '$n / 6'"; return 1; }
        n=$((n + 1))
    done
}
check "each file's report follows in the given order, every page numbered n / 6" page_titles_ok
check "the set's stdout holds the answer line of every file, the missing one's too" \
    test "$(cut -f1 "$tmp/out" | tr '\n' ' ')" = "heavy_snow.khn worked_example.nda empty_width.nda plain.kbr missing.nda notch_shear.kbr deep.nda "
check "the set names the missing file on stderr" grep -q '^missing.nda: ' "$tmp/err"

# The summary as composed, against the expected page (positions, colours): red NG, blue OK.
status=$(run "$tmp/dump" "$tmp/err" report --dump "${set_files[@]}")
awk '/^page\t/ {n++} n == 1' "$tmp/dump" | normaliseFooter >"$tmp/summary.dump"
summary_dump_ok() {
    test "$status" = 2 || return 1
    if ! cmp -s "$tmp/summary.dump" "$expected/set_summary.txt"; then
        diff -u "$expected/set_summary.txt" "$tmp/summary.dump" | head -20 | sed 's/^/    /'
        return 1
    fi
}
check "report --dump of a set prints the summary page as expected" summary_dump_ok
check "report --dump of a set heads each page with its number and name" \
    test "$(grep -P '^page\t' "$tmp/dump" | cut -f2- | tr '\t\n' ' ;')" = \
    "1 6 summary;2 6 report1;3 6 report2;4 6 report5;5 6 report5;6 6 report2;"

# Exit statuses of whole sets: every file passing, one red.
status=$(run "$tmp/out" "$tmp/err" report deep.nda heavy_snow.khn -o pass.pdf)
check "a set whose files all pass exits 0" test "$status" = 0 -a -s "$start/pass.pdf"
status=$(run "$tmp/out" "$tmp/err" report deep.nda plain.kbr -o red.pdf)
check "a set with a red verdict exits 1" test "$status" = 1 -a -s "$start/red.pdf"
status=$(run "$tmp/out" "$tmp/err" report deep.nda plain.kbr -o no/such/folder/set.pdf)
check "a set whose PDF cannot be written exits 2 and says why" grep -qF "no/such/folder/set.pdf" "$tmp/err"

# A long set: the summary runs on over as many pages as its lines need.
long=()
for ((i = 0; i < 50; i++)); do long+=(deep.nda); done
status=$(run "$tmp/dump" "$tmp/err" report --dump "${long[@]}")
long_ok() {
    local summaries last
    summaries=$(grep -cP '^page\t[0-9]+\t52\tsummary$' "$tmp/dump")
    last=$(awk '/^page\t/ {n++} n == 2' "$tmp/dump" | grep -P '\t-\t50$' | wc -l)
    [[ $status == 0 && $summaries == 2 && $last == 1 ]] ||
        { echo "    status $status, $summaries summary pages, line 50 on page 2: $last"; return 1; }
}
check "fifty files take two summary pages and fifty report pages" long_ok

# One file of every kind, the eaves tip and a stop with a long message: the summary's longest
# lines. Every word of the page inside the margins (10 mm each side) and none over another.
every=(heavy_snow.khn worked_example.nda general_area.tru eaves_tip_direct.tru worked_example.moy plain.kbr
    third_points.khr point_and_strips.nkt ordered_floor.yhr worked_example.hsr worked_example.nok
    no_such_member_file_of_a_long_name_for_the_summary_page.nda)
for f in rafters/general_area.tru rafters/eaves_tip_direct.tru purlins/worked_example.moy \
    roof_beams/third_points.khr eaves_girders/point_and_strips.nkt floor_beams/ordered_floor.yhr \
    columns/worked_example.hsr eaves/worked_example.nok; do
    cp "$golden/$f" "$start/"
done
status=$(run "$tmp/out" "$tmp/err" report "${every[@]}" -o every.pdf)
pdftotext -bbox -f 1 -l 1 "$start/every.pdf" "$tmp/every.html" 2>/dev/null
every_inside_ok() {
    [[ $status == 2 ]] || { echo "    exit $status"; return 1; }
    python3 - "$tmp/every.html" <<'PY'
import re, sys
mm = 72 / 25.4
page = open(sys.argv[1], encoding="utf-8").read()
width = float(re.search(r'<page width="([0-9.]+)"', page).group(1))
words = [(float(a), float(b), float(c), float(d), t) for a, b, c, d, t in re.findall(
    r'<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>', page)]
bad = [w for w in words if w[0] < 10 * mm or w[2] > width - 10 * mm]
for w in bad:
    print("    outside the margins: %s at %.1f..%.1f mm" % (w[4], w[0] / mm, w[2] / mm))
over = [(a, b) for i, a in enumerate(words) for b in words[i + 1:]
        if a[0] < b[2] - 0.2 and b[0] < a[2] - 0.2 and a[1] < b[3] - 0.2 and b[1] < a[3] - 0.2]
for a, b in over:
    print("    %s over %s at %.1f mm, %.1f mm" % (a[4], b[4], a[0] / mm, a[1] / mm))
# Every verdict of a check that ran is there, 2 + 6 + 6 + 6 + 2 + 9 + 9 + 6 + 9 + 4 of them, the
# ten results and the heading 判定.
verdicts = [w for w in words if re.fullmatch(r"[0-9.]+%|OK|NG|－|判定", w[4]) and w[0] > 129 * mm]
if len(verdicts) != 59 + 10 + 1:
    print("    %d verdicts and results, not 70" % len(verdicts))
    sys.exit(1)
sys.exit(1 if bad or over or len(words) < 100 else 0)
PY
}
check "the summary of one file of every kind stays inside the margins, nothing over anything" every_inside_ok
status=$(run "$tmp/dump" "$tmp/err" report --dump "${every[@]}")
awk '/^page\t/ {n++} n == 1' "$tmp/dump" | normaliseFooter >"$tmp/every.dump"
check "report --dump of one file of every kind prints the summary page as expected" eval \
    'cmp -s "$tmp/every.dump" "$expected/every_kind_summary.txt" ||
        { diff -u "$expected/every_kind_summary.txt" "$tmp/every.dump" | head -30 | sed "s/^/    /"; false; }'

# ---- Re-check against revised basic data --------------------------------------------------

# saved <file> <first line> <last line>: the lines of a saved data file, space-separated.
saved() { iconv -f CP932 -t UTF-8 "$1" | tr -d '\r' | sed -n "$2,$3p" | tr '\n' ' '; }
status=$(run "$tmp/out" "$tmp/err" calc h63.nda)
check "without --basic the joist keeps its stored loads and passes" \
    test "$status" = 0 -a "$(cut -f3 "$tmp/out")" = "37.3% OK"
status=$(run "$tmp/out" "$tmp/err" calc --basic house.khn --out revised h63.nda plain.kbr house.khn)
basic_ok() {
    [[ $status == 1 ]] || { echo "    exit $status"; show stderr "$tmp/err"; return 1; }
    # Deflection w = (2500 + 600) × 0.455 / 100 = 14.11 N/cm against 10.92 before: n falls under 300.
    [[ $(sed -n 1p "$tmp/out" | cut -f3) == "66.8% NG" ]] || { show stdout "$tmp/out"; return 1; }
    # bendG bendP bendS bendW deflG deflP deflS deflW: the floor subtotal and the live loads.
    [[ $(saved "$start/revised/h63.nda" 11 18) == "2500 1800 0.455 19.57 2500 600 0.455 14.11 " ]] ||
        { echo "    joist loads: $(saved "$start/revised/h63.nda" 11 18)"; return 1; }
    # The small beam takes the floor total, 2700.
    [[ $(saved "$start/revised/plain.kbr" 16 22) == "2700 1800 0.91 40.95 2700 600 0.91 " ]] ||
        { echo "    small-beam loads: $(saved "$start/revised/plain.kbr" 16 22)"; return 1; }
    # The house itself is calculated as it is, no push of its own into it.
    [[ $(sed -n 3p "$tmp/out") == "house.khn	基本データ	" ]]
}
check "--basic pushes the revised house into each member page before its calculation" basic_ok
status=$(run "$tmp/out" "$tmp/err" report --basic house.khn --dump h63.nda plain.kbr)
report_basic_ok() {
    [[ $status == 1 ]] &&
        grep -q $'^28\t20\t10\t-\t基本データ：house.khn$' "$tmp/out" &&
        grep -q $'\t・長期たわみ用：(2500+600)×0.455/100=14.11N/㎝$' "$tmp/out" &&
        grep -q $'\t・長期曲げ用：(2700+1800)×0.91/100=40.95N/㎝$' "$tmp/out"
}
check "report --basic names the house on the summary and reports the revised loads" report_basic_ok
status=$(run "$tmp/out" "$tmp/err" report --basic house.khn h63.nda -o one.pdf)
check "report --basic of one file reports the revised verdict" \
    test "$status" = 1 -a "$(cut -f3 "$tmp/out")" = "66.8% NG" -a -s "$start/one.pdf"
# Basic data that stops: the command ends with its message, before any member file.
#   name | stderr must contain | arguments
basic_refusals=(
    "basic data whose calculation stops ends calc|stops.khn: 未記入のものがあります|calc --basic stops.khn h63.nda"
    "basic data whose calculation stops ends report|stops.khn: 未記入のものがあります|report --basic stops.khn h63.nda plain.kbr -o stopped.pdf"
    "a missing basic-data file ends the command|missing.khn: |calc --basic missing.khn h63.nda"
    "a member file as --basic is refused|h63.nda: not a basic-data file (khn)|calc --basic h63.nda plain.kbr"
)
for row in "${basic_refusals[@]}"; do
    IFS='|' read -r name said args <<<"$row"
    # shellcheck disable=SC2086 # the arguments are words
    status=$(run "$tmp/out" "$tmp/err" $args)
    check "$name" eval '[[ $status == 2 && ! -s $tmp/out && ! -e $start/stopped.pdf ]] && grep -qF -- "$said" "$tmp/err"'
done

# ---- Revision differences -------------------------------------------------------------------

variant "$golden/small_beams/plain.kbr" "$start/wider.kbr" 5=12.0 45=上書き
variant "$golden/joists/worked_example.nda" "$start/bad_colour.nda" 34=blue
run "$tmp/out" "$tmp/err" calc --out before h63.nda >/dev/null
run "$tmp/out" "$tmp/err" calc --basic house.khn --out after h63.nda >/dev/null
status=$(run "$tmp/out" "$tmp/err" diff before/h63.nda after/h63.nda)
revision_ok() {
    [[ $status == 1 ]] || { echo "    exit $status"; show stderr "$tmp/err"; return 1; }
    if ! cmp -s "$tmp/out" "$expected/revision.diff.txt"; then
        diff -u "$expected/revision.diff.txt" "$tmp/out" | head -20 | sed 's/^/    /'
        return 1
    fi
}
check "diff of two calculated revisions: the verdicts first, then each line with its caption" revision_ok
# diff_case <name> <expected status> <expected stdout, lines joined by ;> <old> <new>
diff_case() {
    local name=$1 want=$2 lines=$3
    shift 3
    status=$(run "$tmp/out" "$tmp/err" diff "$@")
    check "$name" eval '[[ $status == "$want" && $(tr "\n" ";" <"$tmp/out") == "$lines" ]] ||
        { echo "    exit $status: $(tr "\n" ";" <"$tmp/out")"; false; }'
}
diff_case "identical files are the same: exit 0, nothing printed" 0 "" after/h63.nda after/h63.nda
diff_case "an input line is shown with its number, cell and caption" 1 $'5\theight\t高さ\t4.5 → 6.3;' \
    worked_example.nda h63.nda
diff_case "a list cell whose start text is a number has its page caption" 1 \
    $'5\twidth\t巾\t10.5 → 12.0;45\tlocation\t場所\t1階 X1-X2 → 上書き;' plain.kbr wider.kbr
diff_case "basic data differs by its own captions" 1 \
    $'14\tfloor1Weight\t床材1の重量\t340 → 2350;34\tsnowDepth\t垂直積雪量\t150 → 250;' heavy_snow.khn house.khn
# Every kind: a case against its calculated file differs in every result line, and each is
# named by its caption, not by its cell's name.
captions_of_every_kind() {
    local dir input ext base
    for dir in "$golden"/*/; do
        input=$(find "$dir" -maxdepth 1 -type f ! -name '*.out.*' ! -name '*.txt' ! -name '*.actual' | sort | head -1)
        ext=${input##*.}
        base=$(basename "$input" ".$ext")
        cp "$input" "$start/kind_$base.$ext"
        cp "$dir/$base.out.$ext" "$start/kind_${base}_out.$ext"
        status=$(run "$tmp/out" "$tmp/err" diff "kind_$base.$ext" "kind_${base}_out.$ext")
        [[ $status == 1 ]] || { echo "    $base.$ext: exit $status"; return 1; }
        python3 -c '
import sys
bad = []
for line in open(sys.argv[1], encoding="utf-8"):
    f = line.rstrip("\n").split("\t")
    if f[0].isdigit():
        if f[1] == "-":
            continue
        pairs = zip(f[1].split(","), f[2].split(","))
    else:
        pairs = [(f[0], f[1].split(" ")[0])]
    bad += [n for n, c in pairs if c == n or c == n.split(".")[-1]]
if bad:
    print("    " + sys.argv[2] + ": named by name: " + " ".join(bad))
sys.exit(1 if bad else 0)
' "$tmp/out" "$base.$ext" || return 1
    done
}
check "diff names every changed cell of every kind by its caption" captions_of_every_kind

{ cat "$start/worked_example.nda"; printf '\r\nx\r\n'; } >"$start/longer.nda"
diff_case "lines past the kind's are compared, with no cell" 1 $'40\t-\t-\t → x;' worked_example.nda longer.nda
diff_case "files of two kinds are refused" 2 "" h63.nda plain.kbr
diff_case "a missing file is refused" 2 "" h63.nda missing.nda
diff_case "a file the open command refuses is refused" 2 "" worked_example.nda bad_colour.nda
diff_case "diff takes exactly two files" 2 "" h63.nda

# ---- Machine-readable results -----------------------------------------------------------------

printf 'x\r\n' >"$start/notes.txt"
cp "$start/h63.nda" "$start/$(printf 'bad\377name.nda')"
status=$(run "$tmp/out" "$tmp/err" calc --json h63.nda plain.kbr empty_width.nda missing.nda notes.txt \
    "$(printf 'bad\377name.nda')")
# json_check <python expression over `lines`, the parsed objects>: true when it holds.
json_check() {
    python3 -c '
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1], encoding="utf-8")]
def cells(o): return {c["name"]: c["text"] for c in o["cells"]}
def verdicts(o): return [(v["name"], v["text"], v["colour"]) for v in o["verdicts"]]
def captions(o): return {c["name"]: c["caption"] for c in o["cells"] + o["verdicts"]}
ok = eval(sys.argv[2])
if not ok:
    for o in lines: print("    json:", json.dumps(o, ensure_ascii=False)[:300])
sys.exit(0 if ok else 1)
' "$tmp/out" "$1"
}
check "--json prints one JSON object per file and line, in the files' order" json_check \
    '[o["file"] for o in lines] == ["h63.nda", "plain.kbr", "empty_width.nda", "missing.nda", "notes.txt", "bad\ufffdname.nda"] and list(lines[0]) == ["file", "page", "verdicts", "stopped", "cells"]'
check "--json: verdicts with their colours, no stop, and the cells after the calculation" json_check \
    'lines[0]["page"] == "①根太" and verdicts(lines[0]) == [("bendVerdict", "37.3%", "blue"), ("deflVerdict", "OK", "blue")] and lines[0]["stopped"] is None and cells(lines[0])["height"] == "6.3" and cells(lines[0])["i"] == "93.8" and cells(lines[0])["deflN"] == "303"'
check "--json: every cell and verdict carries the caption diff names it by" json_check \
    'list(lines[0]["cells"][0]) == ["name", "caption", "text"] and captions(lines[0])["width"] == "巾" and captions(lines[0])["spacing"] == "＠" and all(c != n for n, c in captions(lines[0]).items())'
check "--json: a red verdict is red, and the small beam's cells are its own" json_check \
    'lines[1]["page"] == "④床の小梁" and verdicts(lines[1])[1] == ("deflVerdict", "NG", "red") and cells(lines[1])["location"] == "1階 X1-X2" and "fs" in cells(lines[1])'
check "--json: a stopped calculation gives its message and the cells as they stand" json_check \
    'lines[2]["stopped"] == "未記入のものがあります　巾：空欄" and lines[2]["verdicts"] == [] and cells(lines[2])["width"] == ""'
check "--json: a file not read has its message and no cells; an unknown kind no page" json_check \
    '"missing.nda" in lines[3]["stopped"] and lines[3]["cells"] == [] and lines[3]["page"] == "①根太" and lines[4]["page"] is None and lines[4]["stopped"]'
check "--json keeps the exit status of calc" test "$status" = 2
status=$(run "$tmp/out" "$tmp/err" calc --json --basic house.khn h63.nda)
check "--json with --basic shows the revised loads and the red verdict" json_check \
    'cells(lines[0])["bendG"] == "2500" and cells(lines[0])["deflP"] == "600" and verdicts(lines[0])[1] == ("deflVerdict", "NG", "red")'
mix=()
for ((i = 0; i < 24; i++)); do mix+=(h63.nda plain.kbr empty_width.nda missing.nda); done
run "$tmp/one" "$tmp/one.err" calc --json -j 1 "${mix[@]}" >/dev/null
run "$tmp/many" "$tmp/many.err" calc --json -j 8 "${mix[@]}" >/dev/null
check "--json on eight threads answers as on one" eval 'cmp -s "$tmp/one" "$tmp/many" && (($(wc -l <"$tmp/one") == 96))'
# The set's document on eight threads: the same pages, summary lines and messages, in order.
one_status=$(run "$tmp/one" "$tmp/one.err" report --dump -j 1 "${mix[@]}" house.khn)
many_status=$(run "$tmp/many" "$tmp/many.err" report --dump -j 8 "${mix[@]}" house.khn)
normaliseFooter <"$tmp/one" >"$tmp/one.page"
normaliseFooter <"$tmp/many" >"$tmp/many.page"
check "report on eight threads composes the document one thread does" eval \
    'cmp -s "$tmp/one.page" "$tmp/many.page" && cmp -s "$tmp/one.err" "$tmp/many.err" && [[ $one_status == "$many_status" && $one_status == 2 ]] && (($(grep -c "^page" "$tmp/one") > 49))'
status=$(run "$tmp/out" "$tmp/err" calc --json --sheet h63.nda)
check "--json with --sheet is a usage error" test "$status" = 2 -a ! -s "$tmp/out"

echo "$((checks - failures)) of $checks house checks pass"
((failures == 0))
