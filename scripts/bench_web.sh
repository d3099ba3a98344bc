#!/usr/bin/env bash
# The browser engine's three benchmarks, each a ratio or a figure against its goal: the
# WebAssembly batch in node against the native one on one thread, the page's cold load against
# a floor page, and the page's peak memory over a whole-house set.
#
# usage: scripts/bench_web.sh <native ritora> [web build dir]   (default build/web)
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
native=$1
web=$(realpath "${2:-$here/build/web}")

bash "$here/scripts/bench_web_calc.sh" "$native" "$web/ritora"

# The floor page is written beside the page's files: into a copy of the site.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$web/site" "$tmp/site"
node "$here/scripts/bench_web_load.mjs" "$tmp/site"

node "$here/scripts/bench_web_memory.mjs" "$web/site" "$here/tests/golden"
