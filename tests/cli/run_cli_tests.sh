#!/usr/bin/env bash
# The command line as a script sees it: answers without a display, exit statuses, several
# files in one call, the saved data file, the PDF report and the report page as text.
#
# usage: run_cli_tests.sh <ritora> <data dir> <tests dir>
set -u

ritora=$1 data=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0 checks=0

fail() { echo "FAIL  $*"; failures=$((failures + 1)); }
pass() { echo "ok    $*"; }

# A joist file (38 lines) in CP932 with CR LF; KEY=VALUE arguments replace single lines by
# their line number. The defaults are the worked example: bending 73.1 %, deflection NG.
joist() {
    local file=$1
    shift
    local -a l=(
        "すぎ　無等級材" 2220 700000 4.5 4.5 91 45.5 Z I 0
        600 1800 0.455 "" 600 1800 0.455 ""
        Fb sy "" M Z Lσb "" Lfb 判定 δ "" "" "" 判定
        "2階床" -16777208 -16777208 False "" "")
    local kv
    for kv in "$@"; do l[$((${kv%%=*} - 1))]=${kv#*=}; done
    printf '%s\r\n' "${l[@]}" | iconv -f UTF-8 -t CP932 >"$file"
}

start=$tmp/start
mkdir -p "$start"
cp -r "$data" "$start/data"
joist "$start/ng.nda"                          # deflection n = 112 < 300: red
joist "$start/ok.nda" 5=9                      # h 9: both verdicts pass
joist "$start/empty_width.nda" 4=              # no width: the guard stops the calculation
joist "$start/direct_empty.nda" 36=True        # direct loads ticked but empty: stopped too
joist "$start/zero_span.nda" 6=0               # a member of no length
joist "$start/negative_width.nda" 4=-4.5       # nor of a negative width
joist "$start/bad_colour.nda" 34=blue          # a colour line that is not an integer
printf 'x\r\n' >"$start/notes.txt"
# The roof beam golden input with the page's slot lines (16 to 35) emptied: its loads are left
# in the dialog's areas alone.
iconv -f CP932 -t UTF-8 "$3/golden/roof_beams/third_points.khr" |
    awk 'NR >= 16 && NR <= 35 { print "\r"; next } { print }' | iconv -f UTF-8 -t CP932 >"$start/dialog_only.khr"
# The column and eaves golden inputs as stored (their wind dialogs hold no heights), and again
# with the stored pressures emptied and the dialog given category Ⅲ, heights 8 and 6 m (and the
# column's Z1 = 5 m), so that the pressures can only come from the dialog.
cp "$3/golden/columns/worked_example.hsr" "$start/column.hsr"
cp "$3/golden/eaves/worked_example.nok" "$start/eaves.nok"
wind_inputs() { # <golden file> <output> <awk: stored pressure lines> <first wind line> [<Z line> <Z>]
    iconv -f CP932 -t UTF-8 "$1" |
        awk -v h="$4" -v zl="${5:-0}" -v z="${6:-}" "$3"' { print "\r"; next } NR == zl { print z "\r"; next }
            NR == h { print "8\r"; next } NR == h + 1 { print "6\r"; next }
            NR == h + 3 { print "2\r"; next } { print }' |
        iconv -f UTF-8 -t CP932 >"$2"
}
wind_inputs "$3/golden/columns/worked_example.hsr" "$start/wind_column.hsr" 'NR == 44' 119 131 5
wind_inputs "$3/golden/eaves/worked_example.nok" "$start/wind_eaves.nok" 'NR == 17 || NR == 23' 57
wind_inputs "$3/golden/eaves/worked_example.nok" "$start/no_category.nok" 'NR == 17 || NR == 23' 57 60 -1
# The column golden input as a 9 × 9 column 400 long: λ = 153.8, above the limit of 150.
iconv -f CP932 -t UTF-8 "$3/golden/columns/worked_example.hsr" |
    awk 'NR == 5 || NR == 6 { print "9.0\r"; next } NR == 7 { print "400\r"; next } { print }' |
    iconv -f UTF-8 -t CP932 >"$start/slender.hsr"

# edited <golden input> <file> N=VALUE...: the golden input with single lines replaced.
edited() {
    local from=$1 to=$2
    shift 2
    iconv -f CP932 -t UTF-8 "$from" | awk -v edits="$*" '
        BEGIN { n = split(edits, e, " "); for (i = 1; i <= n; i++) { k = e[i]; sub(/=.*/, "", k); v = e[i]; sub(/^[^=]*=/, "", v); line[k] = v } }
        NR in line { print line[NR] "\r"; next } { print }' | iconv -f UTF-8 -t CP932 >"$to"
}
# Checks the calculation does not run, stored with red NG verdicts: an unticked end shear of a
# small beam (height 30 so that bending and deflection pass), the eaves-tip panel of a rafter
# whose ordinary panel is shown (height 12 so that it passes).
edited "$3/golden/small_beams/plain.kbr" "$start/unticked_shear.kbr" 6=30.0 44=NG 48=255
edited "$3/golden/rafters/worked_example.tru" "$start/hidden_tip.tru" 5=12 \
    88=NG 94=NG 100=NG 105=NG 110=NG 115=NG 116=255 117=255 118=255 119=255 120=255 121=255
# A general snow area's rafter whose direct snow long-term load is far over: "－" in red.
edited "$3/golden/rafters/general_area.tru" "$start/red_dash.tru" 5=12 78=True 79=0.1 80=0.1 81=100

# run <stdout file> <stderr file> <args...>: runs in the start folder, echoes the status.
run() {
    local o=$1 e=$2
    shift 2
    (cd "$start" && env -u DISPLAY -u WAYLAND_DISPLAY "$ritora" "$@") >"$o" 2>"$e"
    echo $?
}

# Exit statuses and what stdout must hold, one row per behaviour:
#   name | expected status | regex stdout must match ('' for empty) | arguments
cases=(
    "help answers on stdout without a display|0|^Usage:|--help"
    "version names the program and its tag|0|^ritora [0-9.]+ \(09s\)$|--version"
    "an unknown command is a usage error|2||frobnicate"
    "calc without files is a usage error|2||calc"
    "an unknown option is a usage error|2||calc --fast ok.nda"
    "a passing joist exits 0 with its verdicts|0|^ok.nda	①根太	18\.3% OK$|calc ok.nda"
    "a red deflection verdict exits 1|1|^ng.nda	①根太	73\.1% NG$|calc ng.nda"
    "an empty width stops with the guard's message and the cell|2|^empty_width.nda	①根太	未記入のものがあります　巾：空欄$|calc empty_width.nda"
    "empty direct loads stop the calculation|2|	未記入のものがあります　曲げ用：空欄$|calc direct_empty.nda"
    "a span of 0 is no member|2|^zero_span.nda	①根太	未記入のものがあります　長さ：0 以下です$|calc zero_span.nda"
    "a negative width is no member|2|^negative_width.nda	①根太	未記入のものがあります　巾：0 以下です$|calc negative_width.nda"
    "--json gives the stop with its cell|2|\"stopped\":\"未記入のものがあります　長さ：0 以下です\"|calc --json zero_span.nda"
    "a column above the slenderness limit stops with its message|2|^slender.hsr	柱	有効細長比λ=153\.8が150を超えています（令43条6項）$|calc slender.hsr"
    "a missing file exits 2 with its line and the reason|2|^missing.nda	①根太	missing.nda: .+$|calc missing.nda"
    "an unknown extension exits 2 with its line, no page|2|^notes.txt		not a member data file|calc notes.txt"
    "a colour line that is no integer stops the open|2|^bad_colour.nda	①根太	34行目: 'blue' は有効な整数値ではありません$|calc bad_colour.nda"
    "a red file among passing ones exits 1|1|^ng.nda|calc ok.nda ng.nda ok.nda"
    "an unreadable file wins over a red one|2|^ng.nda|calc ng.nda missing.nda"
    "without --loads the emptied roof beam slots carry nothing|0|^dialog_only.khr	⑤小屋梁	0% 0% － OK OK － OK OK －$|calc dialog_only.khr"
    "--loads fills the slots from the dialog's areas and OK sets f1|1|^dialog_only.khr	⑤小屋梁	47.9% 79.9% 52.6% OK OK OK NG NG NG$|calc --loads dialog_only.khr"
    # q = 0.6 × 1.37 × 30² = 739.8; the column's kz = (5/7)^0.4 = 0.87, Cf = 0.9, w = 665.8; the
    # eaves' kz = 0.87, at 30° Cf2 = 0.5 (the leeward face), Cf1 = 0.696 + 0.5 = 1.196 → 1.2,
    # w1 = 887.76 → 887.8, w2 = 369.9; on the page ω1 = 887.8 × 0.455/100 = 4.04, ω2 = 1.68,
    # w1 = 4.04 − 2.36 = 1.68, w2 = −0.68, M = 3600 × 1.68/1.5 = 4032, σ = 149.3: 10.1 %,
    # R1 = 119.9, R2 = −71, R3 = −284.
    "without --loads the column's emptied pressure counts as 0|0|	柱	.* 20%$|calc wind_column.hsr"
    "--loads hands the column the dialog's w|0|\"name\":\"windPressure\",\"caption\":\"[^\"]*\",\"text\":\"665\\.8\"|calc --json --loads wind_column.hsr"
    "without --loads the eaves' emptied pressures stop the page|2|	未記入のものがあります　風圧力ω1：空欄$|calc wind_eaves.nok"
    "--loads hands the eaves page w1 and w2|0|^wind_eaves.nok	軒、けらば	10\\.1% OK OK OK$|calc --loads wind_eaves.nok"
    "--loads gives the eaves the leeward suction|0|\"name\":\"w1Pressure\",\"caption\":\"[^\"]*\",\"text\":\"887\\.8\".*\"name\":\"w2Pressure\",\"caption\":\"[^\"]*\",\"text\":\"369\\.9\"|calc --json --loads wind_eaves.nok"
    "--loads stops a column whose wind dialog cannot calculate|2|^column.hsr	柱	未記入のものがあります　建物の高さ：空欄$|calc --loads column.hsr"
    "--loads stops eaves whose wind dialog cannot calculate|2|^eaves.nok	軒、けらば	未記入のものがあります　建物の高さ：空欄$|calc --loads eaves.nok"
    "--loads refuses a wind dialog with no category|2|\"stopped\":\"the wind pressure dialog has no .*地表面粗度区分|calc --json --loads no_category.nok"
    "--loads on a page without a load dialog stops the file|2|^ok.nda	①根太	the page .* has no load dialog$|calc --loads ok.nda"
    "--json gives that stopped file its object too|2|^\\{\"file\":\"ok\\.nda\",.*\"stopped\":\"the page .* has no load dialog\"|calc --json --loads ok.nda"
    "a thread count beyond the files is no usage error|0|^ok.nda	①根太	18\\.3% OK$|calc -j 100000 ok.nda"
    "a stored NG of an unticked end shear is no verdict|0|^unticked_shear.kbr	④床の小梁	56\\.6% OK$|calc unticked_shear.kbr"
    "the eaves-tip panel not shown gives no verdicts|0|^hidden_tip.tru	②垂木	11\\.1% 16\\.2% 15\\.3% OK OK OK$|calc hidden_tip.tru"
    "a red － of a general snow area judges nothing|0|^red_dash.tru	②垂木	0\\.6% 0\\.4% － OK OK －$|calc red_dash.tru"
    "--json lists the verdicts of the checks that ran|0|\"verdicts\":\\[\\{\"name\":\"bendVerdict\"[^]]*\"name\":\"deflVerdict\"[^]]*\\],\"stopped\"|calc --json unticked_shear.kbr"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name want pattern args <<<"$row"
    checks=$((checks + 1))
    # shellcheck disable=SC2086 # the arguments are words
    got=$(run "$tmp/out" "$tmp/err" $args)
    if [[ $got != "$want" ]]; then
        fail "$name: exit $got, expected $want"
        sed 's/^/    stderr: /' "$tmp/err"
    elif [[ -z $pattern && -s $tmp/out ]]; then
        fail "$name: unexpected stdout"
        sed 's/^/    stdout: /' "$tmp/out"
    elif [[ -n $pattern ]] && ! grep -Eq "$pattern" "$tmp/out"; then
        fail "$name: stdout does not match /$pattern/"
        sed 's/^/    stdout: /' "$tmp/out"
    elif ((want == 2)) && [[ ! -s $tmp/err ]]; then
        fail "$name: nothing said on stderr"
    else
        pass "$name"
    fi
done

# The column whose w the dialog worked out again answers as the golden case with its stored w.
checks=$((checks + 1))
run "$tmp/out" "$tmp/err" calc --loads wind_column.hsr >/dev/null
run "$tmp/golden" "$tmp/err" calc column.hsr >/dev/null
if [[ -s $tmp/golden && $(cut -f2- "$tmp/out") == "$(cut -f2- "$tmp/golden")" ]]; then
    pass "--loads on the column gives the verdicts of its stored w"
else
    fail "--loads on the column: $(cat "$tmp/out") against $(cat "$tmp/golden")"
fi
# One program taken back to its start between files answers each as a start of its own.
checks=$((checks + 1))
wind_files=(wind_eaves.nok column.hsr wind_column.hsr no_category.nok wind_eaves.nok dialog_only.khr wind_column.hsr)
run "$tmp/together" "$tmp/err" calc --loads -j 1 "${wind_files[@]}" >/dev/null
: >"$tmp/apart"
for f in "${wind_files[@]}"; do
    run "$tmp/one" "$tmp/err" calc --loads "$f" >/dev/null
    cat "$tmp/one" >>"$tmp/apart"
done
if (($(wc -l <"$tmp/together") == 7)) && cmp -s "$tmp/together" "$tmp/apart"; then
    pass "--loads on several wind files in one program answers as apart"
else
    fail "--loads on several wind files in one program answers as apart"
    diff "$tmp/apart" "$tmp/together" | sed 's/^/    /'
fi
# The house summary of the same files: no stored verdict of a check that did not run.
checks=$((checks + 1))
got=$(run "$tmp/out" "$tmp/err" report --dump unticked_shear.kbr hidden_tip.tru)
if [[ $got != 0 ]] || grep -q 'NG' "$tmp/out" || ! grep -q '56\.6%' "$tmp/out"; then
    fail "summary of unrun checks: exit $got"
    grep -E 'NG|%' "$tmp/out" | sed 's/^/    dump: /'
else
    pass "the summary leaves out the verdicts of checks that did not run"
fi

# Several files: one line each, in the order given, and the reason for a refused one on stderr.
checks=$((checks + 1))
run "$tmp/out" "$tmp/err" calc ok.nda missing.nda ng.nda >/dev/null
if [[ $(cut -f1 "$tmp/out" | tr '\n' ' ') != "ok.nda missing.nda ng.nda " ]]; then
    fail "several files: lines $(cut -f1 "$tmp/out" | tr '\n' ' ')"
elif ! grep -q '^missing.nda: ' "$tmp/err"; then
    fail "several files: stderr does not name missing.nda"
else
    pass "several files answer in order, the refused one on stderr too"
fi

# --out: the data file after the calculation holds the results, under the same name.
checks=$((checks + 1))
got=$(run "$tmp/out" "$tmp/err" calc --out saved ng.nda)
saved=$start/saved/ng.nda
if [[ ! -f $saved ]]; then
    fail "--out wrote no file (exit $got)"
else
    mapfile -t lines < <(iconv -f CP932 -t UTF-8 "$saved" | tr -d '\r')
    # M, σ, ratio, δ, n, verdict and the two verdict colours of the worked example.
    want="11303.6 743.7 73.1% 0.81 112 NG 16711680 255"
    have="${lines[21]} ${lines[23]} ${lines[26]} ${lines[27]} ${lines[28]} ${lines[31]} ${lines[33]} ${lines[34]}"
    if ((${#lines[@]} != 38)) || [[ $have != "$want" ]]; then
        fail "--out: ${#lines[@]} lines, results '$have', expected '$want'"
    else
        pass "--out writes the calculated data file under its own name"
    fi
fi
checks=$((checks + 1))
: >"$start/blocker"
got=$(run "$tmp/out" "$tmp/err" calc --out blocker/sub ok.nda)
if [[ $got != 2 ]]; then fail "--out into a path under a file: exit $got"; else pass "--out that cannot be created exits 2"; fi

# report: a PDF whose text holds the joist title and the computed stress line.
checks=$((checks + 1))
got=$(run "$tmp/out" "$tmp/err" report ng.nda -o ng.pdf)
if [[ $got != 1 || ! -s $start/ng.pdf ]]; then
    fail "report: exit $got (expected 1 for the red verdict), pdf $(ls -l "$start/ng.pdf" 2>&1)"
    sed 's/^/    stderr: /' "$tmp/err"
elif ! command -v pdftotext >/dev/null; then
    fail "report: pdftotext is not installed (poppler-utils)"
else
    text=$(pdftotext -enc UTF-8 "$start/ng.pdf" - 2>/dev/null)
    if [[ $text != *"○根太：2階床"* || $text != *"11303.6/15.2=743.7"* ]]; then
        fail "report: the PDF text lacks the title or the stress line"
        printf '%s\n' "$text" | head -20 | sed 's/^/    pdf: /'
    else
        pass "report writes a PDF with the joist's title and stress line"
    fi
fi
# Refused reports: status 2, the reason on stderr, no PDF left behind.
#   name | stderr must contain | pdf that must not exist | arguments
refusals=(
    "report to an unwritable path|no/such/folder/ok.pdf|no/such/folder/ok.pdf|report ok.nda -o no/such/folder/ok.pdf"
    "report without -o is a usage error|-o|ok.pdf|report ok.nda"
    "report of a stopped calculation|未記入のものがあります|empty.pdf|report empty_width.nda -o empty.pdf"
)
for row in "${refusals[@]}"; do
    IFS='|' read -r name said pdf args <<<"$row"
    checks=$((checks + 1))
    # shellcheck disable=SC2086
    got=$(run "$tmp/out" "$tmp/err" $args)
    if [[ $got != 2 ]]; then
        fail "$name: exit $got"
    elif ! grep -qF -- "$said" "$tmp/err"; then
        fail "$name: stderr does not say '$said'"
        sed 's/^/    stderr: /' "$tmp/err"
    elif [[ -e $start/$pdf ]]; then
        fail "$name: $pdf was written"
    else
        pass "$name"
    fi
done

# A report over one of its own inputs would replace a data file by a PDF: refused, the
# file kept byte for byte.
cp "$start/ok.nda" "$start/self.nda"
cp "$(find "$3/golden/basic_data" -name '*.khn' ! -name '*.out.*' | head -1)" "$start/self.khn"
for args in "report self.nda -o self.nda" "report ok.nda ./self.nda -o self.nda" \
    "report --basic self.khn ok.nda -o self.khn"; do
    checks=$((checks + 1))
    kept=${args##* }
    cp "$start/$kept" "$tmp/before"
    # shellcheck disable=SC2086
    got=$(run "$tmp/out" "$tmp/err" $args)
    if [[ $got != 2 ]] || ! cmp -s "$tmp/before" "$start/$kept"; then
        fail "$args: exit $got, $kept $(cmp -s "$tmp/before" "$start/$kept" && echo kept || echo replaced)"
    elif ! grep -qF -- "$kept" "$tmp/err"; then
        fail "$args: stderr does not name $kept"
    else
        pass "$args refuses to replace its input"
    fi
done

# The PDF needs no display whatever platform the environment names; a platform that does not
# start at all (no plugins where Qt looks) ends with a message and status 2, no abort.
for platform in xcb wayland; do
    checks=$((checks + 1))
    rm -f "$start/platform.pdf"
    got=$(QT_QPA_PLATFORM=$platform run "$tmp/out" "$tmp/err" report ng.nda -o platform.pdf)
    if [[ $got == 1 && -s $start/platform.pdf ]] && grep -q '^ng.nda	' "$tmp/out"; then
        pass "report with QT_QPA_PLATFORM=$platform and no display writes its PDF"
    else
        fail "report with QT_QPA_PLATFORM=$platform and no display: exit $got"
        sed 's/^/    stderr: /' "$tmp/err"
    fi
done
mkdir -p "$tmp/noplugins"
cp "$ritora" "$tmp/noplugins/ritora"
printf '[Paths]\nPlugins=%s\n' "$tmp/noplugins/none" >"$tmp/noplugins/qt.conf"
checks=$((checks + 1))
got=$(ritora=$tmp/noplugins/ritora run "$tmp/out" "$tmp/err" report ng.nda -o platform_none.pdf)
if [[ $got == 2 && ! -e $start/platform_none.pdf ]] && grep -q "offscreen platform did not start" "$tmp/err"; then
    pass "a platform that cannot start ends the report with a message and status 2"
else
    fail "a platform that cannot start ends the report with a message and status 2: exit $got"
    sed 's/^/    stderr: /' "$tmp/err"
fi

# report --dump composes the page without Qt: a platform that does not exist must not matter.
checks=$((checks + 1))
got=$(QT_QPA_PLATFORM=no-such-platform run "$tmp/out" "$tmp/err" report --dump ng.nda)
if [[ $got != 1 ]]; then
    fail "report --dump: exit $got (expected 1 for the red verdict)"
    sed 's/^/    stderr: /' "$tmp/err"
elif ! grep -q $'^157\t45\t10\tU\tM/Z=11303.6/15.2=743.7' "$tmp/out"; then
    fail "report --dump: no underlined stress line on stdout"
    sed 's/^/    stdout: /' "$tmp/out"
else
    pass "report --dump prints the page with no Qt platform"
fi
# Refused dumps: status 2, the reason on stderr, nothing on stdout, no PDF.
#   name | stderr must contain | arguments
dumpRefusals=(
    "report --dump of a missing file|missing.nda: |report --dump missing.nda"
    "report --dump with -o is a usage error|--dump|report --dump ok.nda -o both.pdf"
)
for row in "${dumpRefusals[@]}"; do
    IFS='|' read -r name said args <<<"$row"
    checks=$((checks + 1))
    # shellcheck disable=SC2086
    got=$(run "$tmp/out" "$tmp/err" $args)
    if [[ $got != 2 ]]; then
        fail "$name: exit $got"
    elif ! grep -qF -- "$said" "$tmp/err"; then
        fail "$name: stderr does not say '$said'"
        sed 's/^/    stderr: /' "$tmp/err"
    elif [[ -s $tmp/out || -e $start/both.pdf ]]; then
        fail "$name: wrote stdout or a PDF"
    else
        pass "$name"
    fi
done

# Files that are not what they claim: none may hang, crash or end the batch.
mkfifo "$start/fifo.nda"
ln -s /dev/zero "$start/zero.nda"
mkfifo "$start/target.pdf"
specials=(
    "a FIFO is refused, and the files after it still calculated|fifo.nda|通常のファイルではありません|calc fifo.nda ok.nda"
    "a link to an endless device is refused|zero.nda|通常のファイルではありません|calc zero.nda ok.nda"
)
for row in "${specials[@]}"; do
    IFS='|' read -r name file said args <<<"$row"
    checks=$((checks + 1))
    # shellcheck disable=SC2086
    got=$(timeout 20 bash -c "$(declare -f run); start='$start' ritora='$ritora'; run '$tmp/out' '$tmp/err' $args")
    if [[ $got != 2 ]]; then
        fail "$name: exit $got"
    elif ! grep -qF "$file: " "$tmp/err" || ! grep -qF "$said" "$tmp/err"; then
        fail "$name: stderr does not name the file and say '$said'"
        sed 's/^/    stderr: /' "$tmp/err"
    elif ! grep -q '^ok.nda	' "$tmp/out"; then
        fail "$name: the next file was not calculated"
    else
        pass "$name"
    fi
done

checks=$((checks + 1))
got=$(timeout 20 bash -c "$(declare -f run); start='$start' ritora='$ritora'; run '$tmp/out' '$tmp/err' report ok.nda -o target.pdf")
if [[ $got != 2 || ! -p $start/target.pdf ]] || ! grep -qF "通常のファイルではありません" "$tmp/err"; then
    fail "a FIFO as the PDF target is refused and kept: exit $got"
    sed 's/^/    stderr: /' "$tmp/err"
else
    pass "a FIFO as the PDF target is refused and kept"
fi

# A link the user names (report -o) is written through and stays a link; one standing in an
# --out folder under an input's name is refused, and nothing is written through it.
mkdir -p "$start/real" "$start/linked"
printf 'kept\r\n' >"$start/real/ok.nda"
ln -sf ../real/ok.nda "$start/linked/ok.nda"
ln -sf ../real/nowhere.nda "$start/linked/ng.nda"
ln -sf real/report.pdf "$start/link.pdf"
checks=$((checks + 1))
got=$(run "$tmp/out" "$tmp/err" calc --out linked ok.nda ng.nda)
if [[ $got == 2 && $(cat "$start/real/ok.nda") == $'kept\r' && ! -e $start/real/nowhere.nda &&
    -L $start/linked/ok.nda && -L $start/linked/ng.nda ]] &&
    (($(grep -cE 'linked/(ok|ng)\.nda: シンボリックリンクです' "$tmp/err") == 2)); then
    pass "--out refuses a link or a dangling link under an output's name"
else
    fail "--out refuses a link or a dangling link under an output's name: exit $got"
    sed 's/^/    stderr: /' "$tmp/err"
    ls -l "$start/linked" "$start/real" | sed 's/^/    /'
fi
checks=$((checks + 1))
run "$tmp/out2" "$tmp/err2" report ok.nda -o link.pdf >/dev/null
if [[ -L $start/link.pdf && -s $start/real/report.pdf ]]; then
    pass "report -o writes through a link the user names and keeps it"
else
    fail "report -o writes through a link the user names and keeps it"
    ls -l "$start/link.pdf" "$start/real" | sed 's/^/    /'
fi

# Two inputs of one name in one call: the second is not written over the first.
mkdir -p "$start/a" "$start/b"
cp "$start/ok.nda" "$start/a/same.nda"
cp "$start/ng.nda" "$start/b/same.nda"
checks=$((checks + 1))
got=$(run "$tmp/out" "$tmp/err" calc --out dup a/same.nda b/same.nda)
if [[ $got == 2 ]] && cmp -s <(iconv -f CP932 -t UTF-8 "$start/dup/same.nda" | sed -n 6p | tr -d '\r') <(echo 91) &&
    grep -q "b/same.nda: not written" "$tmp/err" && (($(wc -l <"$tmp/out") == 2)); then
    pass "a second output of one name is refused and the first kept"
else
    fail "a second output of one name is refused and the first kept: exit $got"
    sed 's/^/    stderr: /' "$tmp/err"
fi

# An output that would replace another input of the call is refused: that input is still
# read as it was, and its own output may then take the name.
mkdir -p "$start/in_a" "$start/in_b"
cp "$start/ok.nda" "$start/in_a/x.nda"
cp "$start/ng.nda" "$start/in_b/x.nda"
checks=$((checks + 1))
got=$(run "$tmp/out" "$tmp/err" calc -j 1 --out in_a in_b/x.nda in_a/x.nda)
if [[ $got == 2 ]] && grep -q "^in_b/x.nda: not written" "$tmp/err" &&
    [[ $(sed -n 2p "$tmp/out") == "in_a/x.nda	①根太	18.3% OK" ]] &&
    [[ $(iconv -f CP932 -t UTF-8 "$start/in_a/x.nda" | sed -n 5p | tr -d '\r') == 9 ]]; then
    pass "an output over another input of the call is refused"
else
    fail "an output over another input of the call is refused: exit $got"
    sed 's/^/    stdout: /' "$tmp/out"
    sed 's/^/    stderr: /' "$tmp/err"
fi

# A tab or a line break in a file name stays inside its field of the answer line.
cp "$start/ok.nda" "$start/tab	name.nda"
checks=$((checks + 1))
run "$tmp/out" "$tmp/err" calc "tab	name.nda" >/dev/null
if [[ $(cat "$tmp/out") == 'tab\tname.nda	①根太	18.3% OK' ]]; then
    pass "tabs in a file name are escaped in the answer line"
else
    fail "tabs in a file name are escaped in the answer line: $(cat "$tmp/out")"
fi

# Control characters of a file name or a cell text never reach the terminal raw, and a tab in
# a cell text stays inside its field of the tab-separated outputs. The species (on the sheet)
# holds an ESC, the location (in the report's title) an ESC and a tab, the name an ESC.
esc=$'\e'
joist "$start/ctl${esc}[1m.nda" "1=すぎ${esc}[2J" "33=2階${esc}]0;x${esc}\\	床"
#   name | arguments | escaped text stdout must hold | tabs per line of stdout ('' any)
escapes=(
    "the answer line|calc ctl${esc}[1m.nda|ctl\x1b[1m.nda	|2"
    "--sheet|calc --sheet ctl${esc}[1m.nda|樹種 すぎ\x1b[2J|"
    "report --dump|report --dump ctl${esc}[1m.nda|○根太：2階\x1b]0;x\x1b\\\\\t床|4"
    "diff|diff ok.nda ctl${esc}[1m.nda|2階床 → 2階\x1b]0;x\x1b\\\\\t床|3"
    "a missing file's line|calc miss${esc}[1m.nda|miss\x1b[1m.nda	①根太	miss\x1b[1m.nda: |2"
)
for row in "${escapes[@]}"; do
    IFS='|' read -r name args want tabs <<<"$row"
    checks=$((checks + 1))
    IFS=' ' read -r -a argv <<<"$args"
    run "$tmp/out" "$tmp/err" "${argv[@]}" >/dev/null
    if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$tmp/out" "$tmp/err"; then
        fail "$name: a control character reached stdout or stderr"
        cat -A "$tmp/out" "$tmp/err" | grep -F '^[' | head -3 | sed 's/^/    /'
    elif ! grep -qF -- "$want" "$tmp/out"; then
        fail "$name: stdout lacks '$want'"
        sed 's/^/    stdout: /' "$tmp/out" | head -40
    elif [[ -n $tabs ]] && awk -F'\t' -v n="$((tabs + 1))" '!/^figure/ && NF != n {bad = 1} END {exit !bad}' "$tmp/out"; then
        fail "$name: a line of stdout has other than $tabs tabs"
        awk -F'\t' -v n="$((tabs + 1))" '!/^figure/ && NF != n' "$tmp/out" | head -3 | sed 's/^/    /'
    else
        pass "control characters and tabs are escaped in $name"
    fi
done

# Only the program's own messages on stderr, whatever the environment lacks.
for args in "report ok.nda -o quiet.pdf" "calc ok.nda" "report --dump ok.nda"; do
    checks=$((checks + 1))
    # shellcheck disable=SC2086
    (cd "$start" && env -u XDG_RUNTIME_DIR -u DISPLAY "$ritora" $args) >"$tmp/out" 2>"$tmp/err"
    if [[ -s $tmp/err ]]; then
        fail "$args says nothing on stderr without XDG_RUNTIME_DIR"
        sed 's/^/    stderr: /' "$tmp/err"
    else
        pass "$args says nothing on stderr without XDG_RUNTIME_DIR"
    fi
done

# Two writers of one name at once: the target is always one whole result, no run fails.
checks=$((checks + 1))
mkdir -p "$start/race"
cp "$start/ng.nda" "$start/race/r.nda"
cp "$start/ok.nda" "$start/r.nda"
expected_a=$(mktemp) expected_b=$(mktemp)
run "$tmp/out" "$tmp/err" calc --out race_a r.nda >/dev/null
run "$tmp/out" "$tmp/err" calc --out race_b race/r.nda >/dev/null
cp "$start/race_a/r.nda" "$expected_a"
cp "$start/race_b/r.nda" "$expected_b"
broken=0 failed_runs=0
for ((i = 0; i < 150; i++)); do
    (cd "$start" && "$ritora" calc --out shared r.nda >/dev/null 2>"$tmp/race1") &
    p1=$!
    (cd "$start" && "$ritora" calc --out shared race/r.nda >/dev/null 2>"$tmp/race2") &
    p2=$!
    wait $p1 || (($? == 1)) || failed_runs=$((failed_runs + 1))
    wait $p2 || (($? == 1)) || failed_runs=$((failed_runs + 1))
    cmp -s "$start/shared/r.nda" "$expected_a" || cmp -s "$start/shared/r.nda" "$expected_b" || broken=$((broken + 1))
done
leftovers=$(find "$start/shared" -name '.*' -type f | wc -l)
rm -f "$expected_a" "$expected_b"
if ((broken == 0 && failed_runs == 0 && leftovers == 0)); then
    pass "two concurrent writers of one name: always one whole result"
else
    fail "two concurrent writers of one name: $broken broken, $failed_runs failed runs, $leftovers temporary files left"
fi

# Several threads give exactly what one gives, in the order of the files.
checks=$((checks + 1))
mix=()
for ((i = 0; i < 40; i++)); do
    case $((i % 4)) in
    0) mix+=(ok.nda) ;; 1) mix+=(ng.nda) ;; 2) mix+=(empty_width.nda) ;; 3) mix+=(bad_colour.nda) ;;
    esac
done
run "$tmp/one" "$tmp/one.err" calc --sheet -j 1 "${mix[@]}" >"$tmp/one.status"
run "$tmp/many" "$tmp/many.err" calc --sheet -j 8 "${mix[@]}" >"$tmp/many.status"
# The sheets' header clock may tick between the two calls: it alone is left out.
for f in "$tmp/one" "$tmp/many"; do
    sed -i -E 's/^(ritora[0-9A-Za-z]*   ).*$/\1<date time>/' "$f"
done
if cmp -s "$tmp/one" "$tmp/many" && cmp -s "$tmp/one.err" "$tmp/many.err" &&
    cmp -s "$tmp/one.status" "$tmp/many.status" && [[ $(cat "$tmp/one.status") == 2 ]]; then
    pass "eight threads answer as one, in the files' order"
else
    fail "eight threads answer as one, in the files' order"
    diff "$tmp/one" "$tmp/many" | head -5 | sed 's/^/    /'
fi

# Threads that cannot all be started: the files are still calculated, in order.
checks=$((checks + 1))
got=$( (ulimit -v 2000000 && run "$tmp/out" "$tmp/err" calc -j 400 $(printf 'ok.nda %.0s' $(seq 400))))
if [[ $got == 0 ]] && (($(grep -c '^ok.nda	' "$tmp/out") == 400)); then
    pass "a thread that cannot be started leaves its files to the others"
else
    fail "a thread that cannot be started leaves its files to the others: exit $got, $(wc -l <"$tmp/out") lines"
    head -3 "$tmp/err" | sed 's/^/    stderr: /'
fi

# A stdout that cannot take the answers is an output that could not be written.
for args in "calc --sheet ok.nda" "report --dump ok.nda" "kinds" "--help"; do
    checks=$((checks + 1))
    # shellcheck disable=SC2086
    got=$( (cd "$start" && "$ritora" $args) >/dev/full 2>"$tmp/err"; echo $?)
    if [[ $got == 2 ]] && grep -q 'stdout' "$tmp/err"; then
        pass "$args into a full device exits 2"
    else
        fail "$args into a full device: exit $got"
        sed 's/^/    stderr: /' "$tmp/err"
    fi
done

# A spacing that is no number never gives a verdict: the file stops, with the guard's message.
long=$(printf '9%.0s' $(seq 400))
checks=$((checks + 1))
bad=0
for spacing in abc 45,5 ５５ inf nan "$long" ""; do
    joist "$start/spacing.nda" "7=$spacing"
    got=$(run "$tmp/out" "$tmp/err" calc spacing.nda)
    reason=数値ではありません
    [[ -z $spacing ]] && reason=空欄
    if [[ $got != 2 ]] || ! grep -q "	未記入のものがあります　＠：$reason\$" "$tmp/out"; then
        bad=1
        echo "    spacing '${spacing:0:12}': exit $got, $(cat "$tmp/out")"
    fi
done
((bad == 0)) && pass "a spacing that is no number stops the file" || fail "a spacing that is no number stops the file"

echo "$((checks - failures)) of $checks command line checks pass"
((failures == 0))
