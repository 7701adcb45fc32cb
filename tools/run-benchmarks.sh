#!/bin/sh
# Runs every benchmark program in the given bin folder (on the current
# $DISPLAY), then the whole-process benchmarks, which start private X
# servers of their own.
set -eu
bin=$1
here=$(dirname "$0")
for b in "$bin"/bench-*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b"
done
echo "== bench-capture-to-bmp.sh"
"$here/bench-capture-to-bmp.sh" "$bin"
echo "== bench-click-to-picture.sh"
"$here/bench-click-to-picture.sh" "$bin"
