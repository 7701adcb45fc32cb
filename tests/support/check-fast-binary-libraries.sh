#!/bin/bash
# The program's start and the clipboard's keeper link no library of Qt's but
# Qt Core: a command-line capture to a bitmap or PNG file never loads Qt Gui
# (the largest part of Qt's start-up). Prints what a program needs that it
# should not, and fails then.
#
#   check-fast-binary-libraries.sh PROGRAM...
set -u
status=0
for program in "$@"; do
    needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    [ -n "$needed" ] || { echo "FAIL: readelf lists no libraries for $program"; status=1; continue; }
    extra=$(echo "$needed" | grep '^libQt6' | grep -v '^libQt6Core\.so')
    if [ -n "$extra" ]; then
        echo "FAIL: $(basename "$program") needs $(echo "$extra" | tr '\n' ' ')"
        status=1
    fi
done
exit $status
