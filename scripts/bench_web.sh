#!/usr/bin/env bash
# The browser engine's three benchmarks, each a ratio or a figure against its goal: the
# WebAssembly batch in node against the native one on one thread, the page's cold load against
# a floor page, and the page's peak memory over a whole-house set.
#
# usage: scripts/bench_web.sh <native ritora> [web folder]   (default out/web, what `make web` ships)
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
native=$1
web=$(realpath "${2:-$here/out/web}")

bash "$here/scripts/bench_web_calc.sh" "$native" "$web/ritora.mjs"

# The floor page is written beside the page's files: into a copy of the folder.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$web" "$tmp/site"
node "$here/scripts/bench_web_load.mjs" "$tmp/site"

node "$here/scripts/bench_web_memory.mjs" "$web" "$here/tests/golden"
