#!/bin/bash
# Runs a widget test on a display of its own: an Xvfb server on the first free display
# number, which the server picks itself so that parallel runs never share one.
set -u
command -v Xvfb >/dev/null || { echo "on_display.sh: Xvfb is not installed" >&2; exit 1; }
dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    kill -0 "$server" 2>/dev/null || { cat "$dir/log" >&2; exit 1; }
    sleep 0.05
done
[ -s "$dir/display" ] || { echo "on_display.sh: Xvfb did not start" >&2; cat "$dir/log" >&2; exit 1; }
DISPLAY=":$(head -n1 "$dir/display")" QT_QPA_PLATFORM=xcb "$@"
