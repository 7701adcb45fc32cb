#!/bin/bash
# The About window: at start it is the only window (a centred, borderless
# splash out of the task bar); it closes itself after 4 s and the main window
# appears. A click on its address, "Help", "Home",
# "Register" and the Donate button hand their pages to the desktop's opener
# (a fake xdg-open first on PATH records them). "About" shows it again;
# closing the main window ends the program. The splash's corners outside its
# rounded frame show the desktop behind it. The splash is also checked at
# interface scales 1.5 and 2.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"

OPENED=$WORK/opened
mkdir -p "$WORK/bin"
cat >"$WORK/bin/xdg-open" <<SCRIPT
#!/bin/bash
{ printf '%s' "\$#"; printf '\t%s' "\$@"; printf '\n'; } >>'$OPENED'
SCRIPT
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"

set_dpi() { xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$1")"; }
saved_resources=$(xprop -root -notype RESOURCE_MANAGER 2>/dev/null | sed -n 's/^RESOURCE_MANAGER = //p')
restore_dpi() {
    if [ -n "$saved_resources" ]; then
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(eval "printf '%b' $saved_resources")"
    else
        xprop -root -remove RESOURCE_MANAGER
    fi
}
# A desktop of one known colour, which the splash's corners must show.
ROOT_COLOUR='#20A040'
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
/usr/bin/convert -size "${screen_w}x${screen_h}" "xc:$ROOT_COLOUR" "$WORK/root.png"
/usr/bin/convert -size "${screen_w}x${screen_h}" xc:black "$WORK/black.png"
set_root_picture "$WORK/root.png"
trap 'restore_dpi; set_root_picture "$WORK/black.png"; kill $(jobs -p) 2>/dev/null || true; rm -rf "$WORK"' EXIT

# Keeps a screenshot for a person to look at when QSC_E2E_ARTIFACTS names a folder.
save_artifact() { [ -z "${QSC_E2E_ARTIFACTS:-}" ] || cp "$1" "$QSC_E2E_ARTIFACTS/$2"; }
now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }
# Map state ("IsViewable", "IsUnMapped") of a window id.
map_state() { xwininfo -id "$1" 2>/dev/null | awk '/Map State:/ { print $3 }'; }
# Ids of the windows called $1 in the whole tree, mapped or not.
windows_named() { xwininfo -root -tree | awk -v name="\"$1\":" '$2 == name { print $1 }'; }
opened_pages() { cut -f2- "$OPENED" 2>/dev/null; }

wait_opened() {
    for _ in $(seq "$WAIT_TRIES"); do
        [ "$(wc -l <"$OPENED" 2>/dev/null || echo 0)" -ge "$1" ] && return 0
        sleep 0.1
    done
    fail "the opener was called $(wc -l <"$OPENED" 2>/dev/null || echo 0) times, expected $1: $(cat "$OPENED" 2>/dev/null)"
}

# Waits until no mapped window is called $1 (at most $2 tenths of a second).
wait_gone() {
    for _ in $(seq "$2"); do
        [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true)" ] && return 0
        sleep 0.1
    done
    fail "window '$1' is still shown"
}

# Takes the splash's picture into $WORK/$1 once it has painted: its frame
# colour (0x743C00) shows at the middle of the top edge ($2 rows down).
# Fails with the colour it shows.
splash_shot() {
    local colour x y w h
    IFS=, read -r x y w h <<<"$SPLASH_RECT"
    for _ in $(seq "$WAIT_TRIES"); do
        screenshot "$WORK/screen.png"
        crop "$WORK/screen.png" "$WORK/$1" "$SPLASH_RECT"
        colour=$(/usr/bin/convert "$WORK/$1" -format "%[pixel:p{$((w / 2)),$2}]" info:)
        [ "$colour" = "srgb(0,60,116)" ] && return 0
        kill -0 "$3" 2>/dev/null || break
    done
    fail "the splash's frame is $colour"
}

# Fails unless the splash's picture $1 (taken at scale $2) shows the desktop
# at each corner outside its rounded frame: a square 3 interface pixels wide
# in each corner is all of the desktop's colour.
check_splash_corners() {
    local n w h corner
    n=$(awk -v s="$2" 'BEGIN { printf "%d", 3 * s }')
    IFS=, read -r _ _ w h <<<"$SPLASH_RECT"
    /usr/bin/convert -size "${n}x$n" "xc:$ROOT_COLOUR" "$WORK/desktop-corner.png"
    for corner in "0,0" "$((w - n)),0" "0,$((h - n))" "$((w - n)),$((h - n))"; do
        crop "$1" "$WORK/corner.png" "$corner,$n,$n"
        [ "$(different_pixels "$WORK/corner.png" "$WORK/desktop-corner.png")" = 0 ] ||
            fail "scale $2: the splash's corner at $corner does not show the desktop:" \
                "$(/usr/bin/convert "$WORK/corner.png" -unique-colors txt:- | tail -n +2 | awk '{ print $3 }' | tr '\n' ' ')"
    done
}

check_splash_place() {
    local id=$1 scale=$2 x y w h sw sh ew eh
    read -r sw sh < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
    eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/ { print "x=" $4 } /Absolute upper-left Y/ { print "y=" $4 }
                                    /Width:/ { print "w=" $2 } /Height:/ { print "h=" $2 }')"
    ew=$(awk -v s="$scale" 'BEGIN { printf "%d", 515 * s + 0.5 }')
    eh=$(awk -v s="$scale" 'BEGIN { printf "%d", 217 * s + 0.5 }')
    [ $((w - ew)) -ge -1 ] && [ $((w - ew)) -le 1 ] && [ $((h - eh)) -ge -1 ] && [ $((h - eh)) -le 1 ] ||
        fail "scale $scale: splash is ${w}x${h}, expected ${ew}x${eh}"
    [ $((2 * x + w - sw)) -ge -2 ] && [ $((2 * x + w - sw)) -le 2 ] && [ $((2 * y + h - sh)) -ge -2 ] &&
        [ $((2 * y + h - sh)) -le 2 ] || fail "scale $scale: splash at $x,$y (${w}x${h}) is not centred"
    SPLASH_RECT="$x,$y,$w,$h"
}

# --- Start: the splash alone, borderless, out of the task bar ----------------
# Its looks are checked with the splash held on the screen (QSC_TEST_SPLASH_MS):
# a loaded machine may need more than 4 s to find it, click it and take its
# picture. The real 4 s are checked in the next run.
rm -f "$STATE"
QSC_TEST_SPLASH_MS=600000 QSC_TEST_STATE_FILE=$STATE "$PROGRAM" >"$WORK/program.log" 2>&1 &
PROGRAM_PID=$!
SPLASH=$(wait_window Form2)
[ "$(map_state "$SPLASH")" = IsViewable ] || fail "the splash is not mapped"
for id in $(windows_named "Quenvaris Screen Capture"); do
    [ "$(map_state "$id")" = IsViewable ] && fail "the main window is mapped with the splash"
done
xprop -id "$SPLASH" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
    fail "the splash does not ask to be left out of the task bar: $(xprop -id "$SPLASH" _NET_WM_STATE)"
extents=$(xprop -id "$SPLASH" _NET_FRAME_EXTENTS | sed 's/.*= //')
[ "$extents" = "0, 0, 0, 0" ] || fail "the splash has a window-manager frame: $extents"
wait_window_still "$SPLASH"
check_splash_place "$SPLASH" 1
IFS=, read -r sx sy _ _ <<<"$SPLASH_RECT"
# A click on the address opens the site and leaves the splash where it is.
xdotool mousemove $((sx + 248 + 40)) $((sy + 88 + 12)) click 1
splash_shot splash.png 0 "$PROGRAM_PID"
check_splash_corners "$WORK/splash.png" 1
save_artifact "$WORK/splash.png" about-splash.png
wait_opened 1
home=$(opened_pages | sed -n 1p)
[ "$(cut -f1 "$OPENED" | sed -n 1p)" = 1 ] || fail "the address reached the opener as several arguments"
case $home in https://*/ | http://*/) ;; *) fail "the address label opened '$home'" ;; esac
site=${home%/}
[ "$(map_state "$SPLASH")" = IsViewable ] || fail "the click on the address closed the splash"
for id in $(windows_named "Quenvaris Screen Capture"); do
    [ "$(map_state "$id")" = IsViewable ] && fail "the main window is mapped before the timer"
done
kill "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true

# --- 4 s after start: the main window, and the splash gone --------------------
start_time=$(now)
rm -f "$STATE"
QSC_TEST_STATE_FILE=$STATE "$PROGRAM" >"$WORK/program.log" 2>&1 &
PROGRAM_PID=$!
MAIN_WINDOW=$(wait_window "Quenvaris Screen Capture")
shown_after=$(elapsed "$start_time")
awk -v t="$shown_after" 'BEGIN { exit !(t >= 3.9) }' || fail "the main window came after ${shown_after} s"
wait_gone Form2 "$WAIT_TRIES"
[ -z "$(windows_named Form2)" ] || fail "the closed splash still exists"
wait_state main_visible 1
wait_main_window_placed

# --- The pages of the toolbar --------------------------------------------------
for key in help Home Register; do
    before=$(wc -l <"$OPENED")
    click_button "$key"
    wait_opened $((before + 1))
done
# The Donate button (its screen rectangle is in the program's report of it).
donate=$(sed -n 's/^donate=//p' "$STATE.donate" 2>/dev/null)
[ -n "$donate" ] || fail "no report of the Donate button"
before=$(wc -l <"$OPENED")
# shellcheck disable=SC2046
xdotool mousemove $(centre_of "$donate") click 1
wait_opened $((before + 1))
expected=$(printf '%s\n' "$site/" "$site/index.php?option=com_content&view=article&id=46&Itemid=37" "$site/" \
    "$site/index.php?option=com_user&task=register" "$site/index.php?option=com_content&view=article&id=48&Itemid=54")
[ "$(opened_pages)" = "$expected" ] || fail "pages opened: $(opened_pages)"

# --- "About" shows it again; twice gives one window; it closes itself ---------
about_time=$(now)
done_before=$(state commands)
click_button About
ABOUT=$(wait_window Form2)
click_button About
wait_state commands $((done_before + 2))
# At most one: on a loaded machine the first may have closed itself before
# the second click, which then shows it anew.
[ "$(xdotool search --onlyvisible --name '^Form2$' | wc -l)" -le 1 ] || fail "two About windows"
wait_gone Form2 "$WAIT_TRIES"
closed_after=$(elapsed "$about_time")
awk -v t="$closed_after" 'BEGIN { exit !(t >= 3.9) }' || fail "About closed after ${closed_after} s"
[ "$(map_state "$MAIN_WINDOW")" = IsViewable ] || fail "the main window went away with the About window"

# --- Closing the main window while About is open ends the program -----------------
click_button About
wait_window Form2 >/dev/null
# The close button of the main window's title bar: the About window asks to
# be activated when it shows, and the window manager may grant that late,
# after any activation of the main window, so a key could reach the About
# window instead.
wait_main_window_still
read -r x y w _ <<<"$(window_geometry "$MAIN_WINDOW")"
xdotool mousemove $((x + w - 9)) $((y - 10)) click 1
for _ in $(seq "$WAIT_TRIES"); do kill -0 "$PROGRAM_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$PROGRAM_PID" 2>/dev/null && fail "the program still runs after its main window closed"
[ -z "$(xdotool search --onlyvisible --name '^Form2$' 2>/dev/null || true)" ] || fail "the About window stayed"

# --- The splash at interface scales 1.5 and 2 -----------------------------------
for dpi in 144 192; do
    set_dpi "$dpi"
    QSC_TEST_SPLASH_MS=600000 "$PROGRAM" >"$WORK/program.log" 2>&1 &
    pid=$!
    id=$(wait_window Form2)
    scale=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
    wait_window_still "$id"
    check_splash_place "$id" "$scale"
    splash_shot "splash-$dpi.png" 1 "$pid"
    check_splash_corners "$WORK/splash-$dpi.png" "$scale"
    save_artifact "$WORK/splash-$dpi.png" "about-splash-$dpi.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
restore_dpi
echo "ok: splash alone for ${shown_after} s, its corners showing the desktop, pages opened, About shown again and closed by itself"
