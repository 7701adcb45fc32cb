#!/bin/bash
# Without a display the program prints one clear line and exits non-zero,
# never a Qt abort.
set -u
program="$QSC_BIN_DIR/quenvaris-screen-capture"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
status=$?
[ $status -ne 0 ] && [ $status -ne 134 ] || { echo "exit status $status"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "expected one line, got: $out"; exit 1; }
printf '%s' "$out" | grep -q 'no display found' || { echo "unexpected message: $out"; exit 1; }
out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9999 "$program" 2>&1)
status=$?
[ $status -ne 0 ] && [ $status -ne 134 ] || { echo "bad display: exit status $status"; exit 1; }
printf '%s' "$out" | grep -q 'no display found' || { echo "bad display: unexpected message: $out"; exit 1; }
echo "ok: $out"
