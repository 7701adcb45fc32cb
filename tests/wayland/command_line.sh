#!/bin/bash
# The command line on a Wayland desktop: the private sway session of the
# CTest fixture, at its scale (1 or 2). Every picture comes through the
# desktop portal and is the output's exact device pixels (grim's picture of
# it), whether or not an X server is reachable beside it (XWayland's place;
# here a private Xvfb, whose root window would give a wrong picture of its
# own size); --area X,Y,W,H is a rectangle of those pixels; what the portal
# cannot give (--screen, --pointer) and a window that was not chosen (this
# headless session's picker has no pointer to choose with) end in status 1
# with a sentence that says so, and write nothing.
set -euo pipefail
# shellcheck disable=SC1090
set -a; . "$QSC_SESSION_ENV"; set +a
export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset LANGUAGE
PROGRAM=$QSC_BIN_DIR/quenvaris-screen-capture
SESSION_SCRIPT=$(realpath "$(dirname "$0")/../support/wayland-session.sh")
WORK=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$WORK"' EXIT
cd "$WORK"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
same() {
    local differ
    differ=$(/usr/bin/compare -metric AE "$1" "$2" null: 2>&1) || true
    [ "$differ" = 0 ] || fail "$3: $1 and $2 differ ($differ; $(identify -format '%wx%h' "$1") against $(identify -format '%wx%h' "$2"))"
}
# Runs the program; its status in $status, its error output in err.
run() {
    status=0
    "$PROGRAM" "$@" >out 2>err || status=$?
}

# Another test's windows may still be on the output for a moment.
"$SESSION_SCRIPT" settle "$QSC_WAYLAND_DIR" || fail "the output never showed the bare background"
grim shown.png
size=$(identify -format '%wx%h' shown.png)
[ "$size" = "$QSC_WAYLAND_SIZE" ] || fail "the output shows $size, not the session's $QSC_WAYLAND_SIZE"

# The whole desktop, in PNG and in the bitmap format, and to a pipe.
run --desktop -o desktop.png
[ $status = 0 ] || fail "--desktop -o desktop.png gave status $status: $(cat err)"
same desktop.png shown.png "--desktop (PNG) at scale $QSC_WAYLAND_SCALE"
run --desktop -o desktop.bmp
[ $status = 0 ] || fail "--desktop -o desktop.bmp gave status $status: $(cat err)"
same desktop.bmp shown.png "--desktop (bitmap) at scale $QSC_WAYLAND_SCALE"
"$PROGRAM" --desktop -o - >piped.bmp 2>err || fail "--desktop -o - failed: $(cat err)"
same piped.bmp shown.png "--desktop -o -"

# With an X server beside it, as XWayland is on most Wayland desktops.
exec 3>"$WORK/xdisplay"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset >xvfb.log 2>&1 </dev/null &
exec 3>&-
for _ in $(seq 600); do
    [ -s xdisplay ] && break
    sleep 0.05
done
[ -s xdisplay ] || fail "Xvfb did not start: $(cat xvfb.log)"
DISPLAY=:$(cat xdisplay) run --desktop -o beside-x.png
[ $status = 0 ] || fail "--desktop with an X server beside gave status $status: $(cat err)"
same beside-x.png shown.png "--desktop with an X server beside"

# A rectangle of the output's device pixels, and one cut at its edge.
run --area 40,30,200,100 -o area.png
[ $status = 0 ] || fail "--area 40,30,200,100 gave status $status: $(cat err)"
/usr/bin/convert shown.png -crop 200x100+40+30 +repage expected-area.png
same area.png expected-area.png "--area 40,30,200,100"
width=${QSC_WAYLAND_SIZE%x*}
height=${QSC_WAYLAND_SIZE#*x}
run --area $((width - 50)),$((height - 20)),100,100 -o edge.png
[ $status = 0 ] || fail "--area at the edge gave status $status: $(cat err)"
/usr/bin/convert shown.png -crop 50x20+$((width - 50))+$((height - 20)) +repage expected-edge.png
same edge.png expected-edge.png "--area cut at the output's edge"
run --area $((width + 10)),0,20,20 -o outside.png
[ $status = 1 ] || fail "--area outside the output gave status $status"
grep -q "lies outside the screen ($width""x$height)" err || fail "--area outside: $(cat err)"
[ ! -e outside.png ] || fail "--area outside wrote a file"

# What a Wayland desktop's portal cannot give, said in words; nothing written.
for line in "--screen 0" "--screen primary" "--desktop --pointer" "--window"; do
    # shellcheck disable=SC2086
    run $line -o refused.png
    [ $status = 1 ] || fail "$line gave status $status: $(cat err)"
    [ ! -e refused.png ] || fail "$line wrote a file"
    [ "$(wc -l <err)" = 1 ] || fail "$line: more than one line: $(cat err)"
    if grep -q '(answer' err; then fail "$line: a raw answer code: $(cat err)"; fi
done
run --screen 0 -o refused.png
grep -q -- "--screen is not available on a Wayland desktop" err || fail "--screen: $(cat err)"
run --desktop --pointer -o refused.png
grep -q -- "--pointer is not available on a Wayland desktop" err || fail "--pointer: $(cat err)"
run --window -o refused.png
grep -q "No window was chosen" err || fail "--window: $(cat err)"

# --help says what works where.
run --help
grep -q "On a Wayland desktop" out || fail "--help says nothing of Wayland"
echo "ok: the command line captures through the portal at scale $QSC_WAYLAND_SCALE"
