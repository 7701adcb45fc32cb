#!/bin/bash
# The Debian package that `cpack -G DEB` makes from this build: the program
# alone in usr/bin, its window module, the shutter sound in its data folder,
# a desktop entry and AppStream metainfo that validate, a manual page that
# lists every option of --help, Depends computed from the libraries it links
# with what it loads at run time and the fonts it is laid out for, and
# Recommends for the sound server and for Wayland desktops (what the program
# really loads: debian_package_loads.sh). Unpacked into a folder of its own,
# the program runs from there: it
# prints its version, loads its window module for a PNG file and plays the
# shutter sound from its data folder.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/sound.sh.inc"
source "$(dirname "$0")/debian_package.sh.inc"

make_package
deb=$DEB

# --- Contents --------------------------------------------------------------------
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$WORK/contents"
bin_files=$(grep '^/usr/bin/.' "$WORK/contents" || true)
[ "$bin_files" = /usr/bin/quenvaris-screen-capture ] || fail "usr/bin holds: $bin_files"
for file in /usr/share/quenvaris-screen-capture/camera.wav \
    /usr/share/applications/quenvaris-screen-capture.desktop \
    /usr/share/icons/hicolor/scalable/apps/quenvaris-screen-capture.svg \
    /usr/share/metainfo/com.quenvaris.ScreenCapture.metainfo.xml \
    /usr/share/man/man1/quenvaris-screen-capture.1.gz; do
    grep -qx "$file" "$WORK/contents" || fail "the package lacks $file"
done
grep -q '^/usr/lib/.*quenvaris-screen-capture/quenvaris-screen-capture-window\.so$' "$WORK/contents" ||
    fail "the package lacks the window module: $(grep '^/usr/lib' "$WORK/contents")"

depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
# The groups of field $1, one a line, alternatives joined by "|", without
# versions or spaces.
relation_groups() { dpkg-deb -f "$deb" "$1" | tr -d '\n' | tr ',' '\n' | sed 's/([^)]*)//g; s/[[:space:]]//g'; }
# Fails unless field $1 has group $2 (a package, or alternatives "a|b").
expect_group() {
    relation_groups "$1" | grep -qxF "$2" || fail "$1 lacks $2: $(dpkg-deb -f "$deb" "$1")"
}
# What the program and its window module link (dpkg-shlibdeps) ...
for library in libqt6core6 libqt6widgets6 libxcb1 libcanberra0; do expect_group Depends "$library"; done
# ... what they load at run time that no link shows: the SVG icons' engine
# and picture format, the X11 platform plugin's pointer cursors ...
for library in libqt6svg6 libxcursor1; do expect_group Depends "$library"; done
# ... and the fonts the texts are laid out for: Arial is Liberation Sans (of
# either version, the metrics are the same), Verdana and Qt's default font
# DejaVu Sans.
expect_group Depends "fonts-liberation2|fonts-liberation"
expect_group Depends fonts-dejavu-core
# The shutter sound through the sound server, the opener of web pages, and
# on Wayland the native window and the captures through the desktop portal,
# with a backend of it that takes screenshots.
for package in libcanberra-pulse xdg-utils qt6-wayland xdg-desktop-portal; do expect_group Recommends "$package"; done
expect_group Recommends "xdg-desktop-portal-wlr|xdg-desktop-portal-gnome|xdg-desktop-portal-kde"

# --- Desktop entry, metainfo, manual page ---------------------------------------
validation=$(desktop-file-validate "$WORK/root/usr/share/applications/quenvaris-screen-capture.desktop" 2>&1) ||
    fail "the desktop entry does not validate: $validation"
[ -z "$validation" ] || fail "desktop-file-validate has remarks: $validation"
appstreamcli validate --no-net "$WORK/root/usr/share/metainfo/com.quenvaris.ScreenCapture.metainfo.xml" \
    >"$WORK/appstream.log" 2>&1 || fail "the metainfo does not validate: $(cat "$WORK/appstream.log")"

INSTALLED="$WORK/root/usr/bin/quenvaris-screen-capture"
MANWIDTH=200 man -l "$WORK/root/usr/share/man/man1/quenvaris-screen-capture.1.gz" 2>/dev/null >"$WORK/man.txt" ||
    fail "man cannot show the manual page"
"$INSTALLED" --help >"$WORK/help.txt" || fail "--help failed"
options=$(grep -oE -- '--[a-z]+' "$WORK/help.txt" | sort -u)
[ -n "$options" ] || fail "--help lists no options"
for option in $options; do
    grep -q -- "$option" "$WORK/man.txt" || fail "the manual page does not describe $option"
done
for status in 0 1 2; do
    grep -A 30 'EXIT STATUS' "$WORK/man.txt" | grep -qE "^ +$status +" ||
        fail "the manual page's exit statuses lack $status"
done

# --- The unpacked program runs ---------------------------------------------------
[ "$("$INSTALLED" --version)" = "$("$PROGRAM" --version)" ] || fail "--version: $("$INSTALLED" --version)"
# The shutter sound comes from the data folder: that file is swapped for a
# tone of two seconds, longer than any other sound the program could play
# instead (its own is a quarter second; the desktop's camera-shutter event,
# played when it misses its file, is shorter than a second and may sit in
# the sound server's cache from an earlier test), and the recording must
# hold about that much of it.
python3 - "$WORK/root/usr/share/quenvaris-screen-capture/camera.wav" <<'PY'
import math, struct, sys, wave
rate = 44100
with wave.open(sys.argv[1], "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(rate)
    out.writeframes(b"".join(struct.pack("<h", int(20000 * math.sin(2 * math.pi * 440 * i / rate)))
                             for i in range(2 * rate)))
PY
# Samples of raw 16-bit mono file $1 louder than 1000.
loud_samples() {
    python3 -c 'import array, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
print(sum(1 for s in samples if abs(s) > 1000))' "$1"
}
record "$WORK/shutter.raw"
"$INSTALLED" --area 0,0,16,12 --sound -o "$WORK/area.png" 2>"$WORK/capture.log" ||
    fail "the unpacked program's capture failed: $(cat "$WORK/capture.log")"
# One and a half seconds of the tone's 44100 samples a second.
for _ in $(seq "$WAIT_TRIES"); do [ "$(loud_samples "$WORK/shutter.raw")" -ge 66150 ] && break; sleep 0.1; done
stop_recording
heard=$(loud_samples "$WORK/shutter.raw")
[ "$heard" -ge 66150 ] ||
    fail "the unpacked program did not play its data folder's sound: $heard loud samples, expected two seconds' worth"
[ "$(identify -format '%m %wx%h' "$WORK/area.png")" = "PNG 16x12" ] ||
    fail "the unpacked program wrote $(identify -format '%m %wx%h' "$WORK/area.png")"
echo "ok: $(basename "$deb"), Depends: $depends; Recommends: $recommends; the data folder's sound heard ($heard loud samples)"
