#!/bin/bash
# Runs every benchmark program in the given bin folder on the current
# $DISPLAY (without one, on a private 3840x2160 Xvfb with openbox, started
# here and stopped at the end), then the whole-process benchmarks, which
# start private X servers of their own.
set -eu
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
    session=$(mktemp -d)
    trap '"$here/../tests/support/x11-session.sh" stop "$session/x11"' EXIT
    "$here/../tests/support/x11-session.sh" start "$session/x11" --screen 3840x2160x24 --no-sound
    set -a
    # shellcheck disable=SC1091
    . "$session/x11/env"
    set +a
fi
for b in "$bin"/bench-*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b"
done
echo "== bench-capture-to-bmp.sh"
"$here/bench-capture-to-bmp.sh" "$bin"
echo "== bench-click-to-picture.sh"
"$here/bench-click-to-picture.sh" "$bin"
