#!/usr/bin/env bash
# Fails on any clang-tidy warning in the sources under src/, using a build's compile commands.
set -eu
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build/dev}
if [ ! -f "$build/compile_commands.json" ]; then
    echo "check_tidy: no $build/compile_commands.json; configure and build that preset first" >&2
    exit 2
fi
# One clang-tidy per file, as many at once as there are processors; a file's output is shown
# only when it fails, so the "N warnings generated" counts of the Qt headers stay quiet.
git ls-files -z 'src/*.cpp' |
    xargs -0 -P "$(nproc)" -n 1 sh -c '
        out=$(clang-tidy -p "$1" --quiet --warnings-as-errors="*" --header-filter="^$2/src/" "$3" 2>&1) ||
            { printf "%s\n" "$out" | grep -v "warnings generated\.$" >&2; exit 1; }
    ' check_tidy "$build" "$root" ||
    { echo "check_tidy: clang-tidy found warnings" >&2; exit 1; }
