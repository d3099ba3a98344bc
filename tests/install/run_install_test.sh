#!/usr/bin/env bash
# The installed program: the layout under a prefix, the user's folder seeded from the installed
# tables on the first start and never overwritten after, and a folder holding data/ still first.
#
# usage: run_install_test.sh <build dir> <source dir>
set -u

build=$1 source=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
failures=0 checks=0

check() { # check <name> <command...>: passes when the command succeeds
    local name=$1
    shift
    checks=$((checks + 1))
    if "$@"; then echo "ok    $name"; else echo "FAIL  $name"; failures=$((failures + 1)); fi
}

install_prefix() { cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || ! cat "$tmp/install.log"; }

# run <home> <folder> <args...>: the installed program in the folder, as a user whose home is
# <home> and who set no XDG_DATA_HOME; stdout and stderr in $tmp/out and $tmp/err, the status echoed.
run() {
    local home=$1 folder=$2
    shift 2
    (cd "$folder" && env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" LC_ALL=C.UTF-8 \
        timeout 60 "$prefix/bin/ritora" "$@") >"$tmp/out" 2>"$tmp/err"
    echo $?
}

answer=$(printf 'worked_example.nda\t①根太\t73.1%% NG')
new_folder() { # an empty folder holding only the worked example
    mkdir -p "$1" && cp "$source/tests/golden/joists/worked_example.nda" "$1/"
}

# The shipped tables, and only those, byte for byte.
same_tables() {
    local folder=$1 f
    [[ $(cd "$folder" && ls | sort) == $(cd "$source/data" && ls ./*.txt | sed 's|^\./||' | sort) ]] || return 1
    for f in "$source"/data/*.txt; do cmp -s "$f" "$folder/$(basename "$f")" || return 1; done
}

check "cmake --install into a prefix" install_prefix
for f in bin/ritora share/applications/ritora.desktop share/metainfo/jp.ritora.ritora.metainfo.xml \
    share/icons/hicolor/scalable/apps/ritora.svg share/icons/hicolor/48x48/apps/ritora.png \
    share/icons/hicolor/256x256/apps/ritora.png share/man/man1/ritora.1.gz; do
    check "installs $f" test -s "$prefix/$f"
done
check "installs the shipped tables in share/ritora/data" same_tables "$prefix/share/ritora/data"
check "the manual page carries the usage's commands" \
    bash -c "zcat '$prefix/share/man/man1/ritora.1.gz' | grep -q '^\.B ritora calc'"

# First start from an empty folder: the answer, and the user's folder seeded.
home=$tmp/home user=$tmp/home/.local/share/ritora
new_folder "$tmp/empty"
status=$(run "$home" "$tmp/empty" calc worked_example.nda)
check "calc from an empty folder answers the worked example (exit $status)" \
    test "$status" = 1 -a "$(cat "$tmp/out")" = "$answer"
[[ $status == 1 ]] || sed 's/^/    stderr: /' "$tmp/err"
check "the user's folder is seeded with the shipped tables" same_tables "$user/data"
check "the user's folder is seeded with the shipped help" cmp -s "$source/help/help.htm" "$user/help/help.htm"
check "version from any folder" test "$(run "$home" "$tmp/empty" --version)" = 0
check "version names the program" grep -Eq '^ritora [0-9.]+ \(09s\)$' "$tmp/out"

# A table edited by the user outlives a later install and start; a help folder the user lost
# comes back from the installed one.
printf 'テスト材,10,10,10,1,5000\r\n' | iconv -f UTF-8 -t CP932 >>"$user/data/jyusyu.txt"
cp "$user/data/jyusyu.txt" "$tmp/edited.txt"
install_prefix
rm -r "$user/help"
status=$(run "$home" "$tmp/empty" calc worked_example.nda)
check "a second start answers the same (exit $status)" test "$status" = 1 -a "$(cat "$tmp/out")" = "$answer"
check "an edited table is not overwritten" cmp -s "$tmp/edited.txt" "$user/data/jyusyu.txt"
check "installs the help in share/ritora/help" cmp -s "$source/help/help.htm" "$prefix/share/ritora/help/help.htm"
check "a missing help folder is copied again" cmp -s "$source/help/help.htm" "$user/help/help.htm"

# A folder holding data/ is the start folder: the user's folder is not even made.
new_folder "$tmp/local" && cp -r "$source/data" "$tmp/local/data"
status=$(run "$tmp/home2" "$tmp/local" calc worked_example.nda)
check "a folder holding data/ answers (exit $status)" test "$status" = 1 -a "$(cat "$tmp/out")" = "$answer"
check "a folder holding data/ wins over the user's folder" test ! -e "$tmp/home2/.local"

# A user's folder that cannot be made: the system's reason, exit 2, no answer.
mkdir -p "$tmp/home3" && : >"$tmp/home3/.local"
status=$(run "$tmp/home3" "$tmp/empty" calc worked_example.nda)
check "an unmakeable user folder exits 2 with the system's text" \
    test "$status" = 2 -a ! -s "$tmp/out" -a -n "$(grep 'Not a directory' "$tmp/err")"

# The window follows the same rule: started in an empty folder, it seeds the user's folder.
status=$(QT_QPA_PLATFORM=offscreen RITORA_EXIT_AFTER_FIRST_FRAME=1 run "$tmp/home4" "$tmp/empty")
check "the window starts from an empty folder (exit $status)" test "$status" = 0
check "the window seeds the user's folder" same_tables "$tmp/home4/.local/share/ritora/data"

echo "$((checks - failures)) of $checks install checks pass"
((failures == 0))
