#!/bin/bash
# The Debian package that `cpack -G DEB` makes from this build: the program
# alone in usr/bin, its window module, the shutter sound in its data folder,
# a desktop entry and AppStream metainfo that validate, a manual page that
# lists every option of --help, and Depends computed from the libraries it
# links. Unpacked into a folder of its own, the program runs from there: it
# prints its version, loads its window module for a PNG file and plays the
# shutter sound from its data folder.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/sound.sh.inc"
BUILD=$(cd "$QSC_BIN_DIR/.." && pwd)

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/package" >"$WORK/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -n 20 "$WORK/cpack.log")"
deb=$(ls "$WORK"/package/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "cpack made no .deb: $(tail -n 20 "$WORK/cpack.log")"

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
for library in libqt6core6 libqt6widgets6 libxcb1 libcanberra0; do
    grep -q "$library" <<<"$depends" || fail "Depends does not name $library: $depends"
done

# --- Desktop entry, metainfo, manual page ---------------------------------------
dpkg-deb -x "$deb" "$WORK/root"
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
echo "ok: $(basename "$deb"), Depends: $depends; the data folder's sound heard ($heard loud samples)"
