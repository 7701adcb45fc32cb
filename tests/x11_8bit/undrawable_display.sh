#!/bin/bash
# On an 8-bit PseudoColor screen, where Qt's windows would stay blank and its
# dialogs crash, the program says so in one line and exits with status 2.
set -u
set -a; . "$QSC_X11_ENV"; set +a
# The program's English texts, whatever the caller's locale.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset LANGUAGE
program="$QSC_BIN_DIR/quenvaris-screen-capture"
out=$(timeout 20 "$program" 2>&1)
status=$?
[ $status -eq 2 ] || { echo "exit status $status (expected 2): $out"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "expected one line, got: $out"; exit 1; }
printf '%s' "$out" | grep -q '8-bit PseudoColor' || { echo "unexpected message: $out"; exit 1; }
echo "ok: $out"
