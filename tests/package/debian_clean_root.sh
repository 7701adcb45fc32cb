#!/bin/bash
# The program as a fresh Debian system has it: installed from the .deb
# ($QSC_PACKAGE_DEB) with its Depends alone into root $QSC_PACKAGE_ROOT, it
# runs there (through chroot, on the tests' private X session, whose
# abstract socket every root reaches) through its splash, its main window,
# opening pictures, the command line and the clipboard's keeper
# (installed_program.sh.inc): it starts, its toolbar icons render as the
# build's own do, Qt fails to load none of the plugins it finds, everything
# it loads comes from what the Depends brought, and its texts come in the
# fonts they are laid out for.
#
# Run by tools/package-check.sh (`make package-check`), in a mount namespace
# of its own: the bind mount below goes with it.
source "$QSC_SOURCE_DIR/tests/e2e/lib.sh.inc"
source "$QSC_SOURCE_DIR/tests/e2e/main_window.sh.inc"
source "$QSC_SOURCE_DIR/tests/e2e/pictures.sh.inc"
source "$QSC_SOURCE_DIR/tests/e2e/installed_program.sh.inc"
ROOT=$QSC_PACKAGE_ROOT
DEB=$QSC_PACKAGE_DEB

# The program in the root reads and writes the files of $WORK at the same path.
mkdir -p "$ROOT$WORK"
mount --bind "$WORK" "$ROOT$WORK"
trap 'set_root_picture "$WORK/black.png"; kill $(jobs -p) 2>/dev/null || true; umount "$ROOT$WORK"; rm -rf "$WORK"' EXIT
mkdir -m 700 "$WORK/runtime"
mkdir "$WORK/home"

INSTALLED=$WORK/installed-program
BUILT=$WORK/built-program
write_program_command "$INSTALLED" /usr/bin/quenvaris-screen-capture "chroot $ROOT" \
    "XDG_RUNTIME_DIR=$WORK/runtime" "HOME=$WORK/home"
write_program_command "$BUILT" "$PROGRAM" ""
check_installed_program --root "$ROOT"

# The splash's title and address in Liberation Sans (Arial's widths), the
# Donate button in DejaVu Sans (Verdana's stand-in).
grep -q '/LiberationSans-BoldItalic\.ttf$' "$WORK/loads/splash.maps" ||
    fail "the splash's texts are not in Liberation Sans: $(grep -o '/usr/share/fonts/.*' "$WORK/loads/splash.maps" | sort -u)"
grep -q '/DejaVuSans\.ttf$' "$WORK/loads/window.maps" ||
    fail "the main window loaded no DejaVu Sans: $(grep -o '/usr/share/fonts/.*' "$WORK/loads/window.maps" | sort -u)"
echo "ok: the installed program starts, its icons render, and it loads only what its Depends brought"
