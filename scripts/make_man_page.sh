#!/usr/bin/env bash
# Writes the manual page ritora.1 from the program's own usage text, so the two never differ.
#
# usage: make_man_page.sh <ritora> <out file>
set -eu -o pipefail
ritora=$1 out=$2
version=$("$ritora" --version)
"$ritora" --help | awk -v version="$version" '
function esc(s) {
    gsub(/\\/, "\\e", s)
    gsub(/-/, "\\-", s)
    if (s ~ /^[.\047]/)
        s = "\\&" s
    return s
}
# A "tag  text" line of the usage: the tag bold, the text below it.
function item(line,    parts) {
    sub(/^ +/, "", line)
    if (match(line, /  +/)) {
        print ".TP"
        print ".B " esc(substr(line, 1, RSTART - 1))
        print esc(substr(line, RSTART + RLENGTH))
    } else {
        print ".TP"
        print ".B " esc(line)
    }
}
BEGIN {
    print ".\\\" Made by scripts/make_man_page.sh from ritora --help."
    print ".TH RITORA 1 \"\" \"" esc(version) "\" \"User Commands\""
    print ".SH NAME"
    print "ritora \\- check the timber members of a wooden house"
    state = "start"
}
/^Usage:$/ { print ".SH SYNOPSIS"; state = "usage"; next }
/^$/ { if (state == "usage") { print ".SH DESCRIPTION" }; state = "blank"; next }
state == "usage" { item($0); next }
/^Exit status: / { print ".SH \"EXIT STATUS\""; sub(/^Exit status: /, ""); print esc($0); state = "text"; next }
/^    / && state == "item" { sub(/^ +/, ""); print esc($0); next }
/^  [^ ]/ { item($0); state = "item"; next }
{
    if (state == "blank" || state == "item")
        print ".PP"
    print esc($0)
    state = "text"
}
' >"$out"
