#!/bin/bash
# Installs the SkinButton component of this build into a private prefix,
# builds tests/package/consumer against the installed package alone (no path
# into this source tree), and runs it without a display (Qt's offscreen
# platform): the control made in code, setProperty, a click, the accessible
# role and name, and the Designer plugin loaded from where it was installed.
#   skinbutton_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/skinbutton-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" --component SkinButton >"$work/install.log"
plugin=$(find "$work/prefix" -name 'libskinbutton-designer.so' -print -quit)
[ -n "$plugin" ] || { echo "FAIL: the Designer plugin was not installed"; exit 1; }
cmake -S "$source/tests/package/consumer" -B "$work/build" -G Ninja \
    -DCMAKE_PREFIX_PATH="$work/prefix" >"$work/configure.log" ||
    { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" >"$work/build.log" || { cat "$work/build.log"; exit 1; }
QT_QPA_PLATFORM=offscreen "$work/build/skinbutton-consumer" "$plugin"
