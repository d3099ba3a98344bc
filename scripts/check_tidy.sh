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
git ls-files -z 'src/*.cpp' ':!src/web/bridge.cpp' ':!src/web/web_main.cpp' |
    xargs -0 -P "$(nproc)" -n 1 sh -c '
        out=$(clang-tidy -p "$1" --quiet --warnings-as-errors="*" --header-filter="^$2/src/" "$3" 2>&1) ||
            { printf "%s\n" "$out" | grep -v "warnings generated\.$" >&2; exit 1; }
    ' check_tidy "$build" "$root" ||
    { echo "check_tidy: clang-tidy found warnings" >&2; exit 1; }

# The browser's bridge and the command-line driver need emscripten's own headers: they are
# checked with the web build's compile commands and emscripten's target, their own code only
# (the engine's headers are checked above).
web=$(dirname "$build")/web
if [ -f "$web/compile_commands.json" ]; then
    sysroot=/usr/share/emscripten/cache/sysroot
    out=$(clang-tidy -p "$web" --quiet --warnings-as-errors="*" --header-filter="^$root/src/web/" \
        --extra-arg=--target=wasm32-unknown-emscripten --extra-arg=--sysroot=$sysroot \
        --extra-arg=-Xclang --extra-arg=-iwithsysroot/include/compat --extra-arg=-DEMSCRIPTEN \
        --extra-arg=-D_LIBCPP_ABI_VERSION=2 --extra-arg=-D__unix__ src/web/bridge.cpp src/web/web_main.cpp 2>&1) ||
        { printf "%s\n" "$out" | grep -v "warnings generated\.$" >&2; echo "check_tidy: clang-tidy found warnings" >&2; exit 1; }
else
    echo "check_tidy: no $web/compile_commands.json, src/web/bridge.cpp and web_main.cpp not checked" >&2
fi
