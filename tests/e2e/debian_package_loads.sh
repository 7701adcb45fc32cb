#!/bin/bash
# What the packaged program loads at run time comes from its package's
# Depends: unpacked from the .deb into a folder of its own, the program shows
# its splash and its main window, opens a GIF and a JPEG file, writes PNG and
# JPEG files from the command line and keeps a picture on the clipboard; its
# toolbar icons render as the build's own do; every shared object it loaded
# (its maps, the dynamic loader's log) belongs to a package in the closure of
# the .deb's Depends (installed_program.sh.inc), and Qt failed to load none
# of the plugins it found. dpkg-shlibdeps sees only what the program links:
# this catches the plugins and the libraries that Qt opens by name.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"
source "$(dirname "$0")/pictures.sh.inc"
source "$(dirname "$0")/debian_package.sh.inc"
source "$(dirname "$0")/installed_program.sh.inc"

make_package
INSTALLED=$WORK/installed-program
BUILT=$WORK/built-program
write_program_command "$INSTALLED" "$WORK/root/usr/bin/quenvaris-screen-capture" ""
write_program_command "$BUILT" "$PROGRAM" ""
check_installed_program --own-prefix "$WORK/root"
