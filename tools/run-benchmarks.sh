#!/bin/sh
# Runs every benchmark program in the given bin folder.
set -eu
bin=$1
for b in "$bin"/bench-*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b"
done
