#!/bin/bash
# "Capture Image" and its menu's "Desktop" copy the whole screen pixel for
# pixel into the preview, shown unscaled at the workspace's origin with the
# picture's exact size, and CaptureSourceMode becomes "1". With a delay of 3
# seconds chosen in the menu, the window counts down in its title, stays on
# the screen meanwhile and captures after it; Escape cancels the countdown,
# and the last capture stays.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"

read -r width height < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
/usr/bin/convert -seed 11 -size "${width}x${height}" xc: +noise Random -depth 8 "$WORK/pattern.png"
/usr/bin/convert -size "${width}x${height}" xc:black "$WORK/black.png"
trap 'set_root_picture "$WORK/black.png"; kill $(jobs -p) 2>/dev/null || true; rm -rf "$WORK"' EXIT
set_root_picture "$WORK/pattern.png"

start_program
[ "$(state mode)" = Text1 ] || fail "CaptureSourceMode before any command: $(state mode)"

check_capture() {
    local what=$1 viewport vx vy vw vh
    [ "$(state mode)" = 1 ] || fail "$what: CaptureSourceMode $(state mode)"
    [ "$(state picture)" = "$width,$height" ] || fail "$what: picture $(state picture)"
    wait_state preview "0,0,$width,$height"
    # One snapshot of the state, written with the window where the screenshot
    # shows it, gives every rectangle below.
    screenshot_main_window "$WORK/screen.png"
    viewport=$(snap workspace_global)
    [ "$(snap preview_global | cut -d, -f1,2)" = "$(echo "$viewport" | cut -d, -f1,2)" ] ||
        fail "$what: preview at $(snap preview_global), workspace at $viewport"
    # What the workspace shows is the screen's top-left, pixel for pixel (the
    # scroll bars, which may come after the state was written, left out).
    IFS=, read -r vx vy vw vh <<<"$viewport"
    crop "$WORK/screen.png" "$WORK/shown.png" "$vx,$vy,$((vw - 32)),$((vh - 32))"
    crop "$WORK/pattern.png" "$WORK/expected.png" "0,0,$((vw - 32)),$((vh - 32))"
    [ "$(different_pixels "$WORK/shown.png" "$WORK/expected.png")" = 0 ] ||
        { cp "$WORK/shown.png" "$WORK/expected.png" "$WORK/screen.png" /tmp/ 2>/dev/null; fail "$what: the workspace does not show the captured screen"; }
}

click_button Capture
wait_state commands 1
check_capture "Capture Image"

choose_capture_menu 1
wait_state commands 2
check_capture "Desktop"
echo "ok: desktop captured ${width}x${height}, shown at the workspace origin"

# The main window's title, as the window manager reads it.
main_title() { xprop -id "$MAIN_WINDOW" _NET_WM_NAME 2>/dev/null | sed -n 's/^[^"]*"\(.*\)"$/\1/p'; }
wait_title() {
    for _ in $(seq "$WAIT_TRIES"); do
        [ "$(main_title)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the main window's title is '$(main_title)', expected '$1'"
}

# Chooses 3 seconds in the capture menu's Delay submenu with its access keys.
rect=$(button_rect Capture)
xdotool mousemove "$(echo "$rect" | awk -F, '{ print $1 + $3 - 5 }')" "$(echo "$rect" | awk -F, '{ print $2 + int($4 / 2) }')" click 1
wait_state menu_open 1
xdotool key l 3
wait_state menu_open 0

click_button Capture
wait_title "Capture in 3 s — Esc cancels"
# The window stays on the screen while it counts, and has not captured yet.
[ "$(state main_visible)" = 1 ] || fail "the main window went during the countdown"
screenshot "$WORK/countdown.png"
wait_title "Capture in 1 s — Esc cancels"
[ "$(state commands)" = 2 ] || fail "captured before the countdown ended"
wait_state commands 3
wait_title "Quenvaris Screen Capture"
check_capture "Desktop after 3 seconds"
echo "ok: a capture delayed by 3 seconds counted down with the window shown"

# Cancelled: another screen, Escape during the countdown, the last capture stays.
set_root_picture "$WORK/black.png"
click_button Capture
wait_title "Capture in 3 s — Esc cancels"
xdotool key Escape
wait_state commands 4
wait_title "Quenvaris Screen Capture"
set_root_picture "$WORK/pattern.png"
check_capture "after the cancelled countdown"
echo "ok: Escape cancelled the countdown and the last capture stayed"
