#!/bin/bash
# The "Donate" button under a real pointer and keyboard, at scale factors 1,
# 1.5 and 2: each crossing gives one MouseEnter and one MouseLeave, one hot
# and one normal paint, and the screen shows the hot look while the pointer
# is over the button; a balloon tooltip appears while hovering with its whole
# outline on the screen (right and bottom edges and tail too) and is gone
# after the leave; a press dragged out of the button, or out of the main
# window, and released there opens nothing, gives one leave, and leaves the
# button with the focus and its focused look, which Tab takes away; Space
# held while Tab moves the focus on leaves no pressed look and no Click; a
# click opens the donation page
# (a stand-in xdg-open first on PATH records its arguments).
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"

# A run that stops halfway lets go of the mouse button and Space, so the
# tests after it get a pointer and keyboard at rest.
trap 'xdotool mouseup 1 keyup space 2>/dev/null || true; xprop -root -remove RESOURCE_MANAGER 2>/dev/null || true; set_root_picture "$WORK/black.png"; kill $(jobs -p) 2>/dev/null || true; rm -rf "$WORK"' EXIT
# Beside the main window the root shows a colour that no outline has, so a
# tooltip's outline cut away by its window's shape cannot pass for a drawn one.
read -r screen_w screen_h <<<"$(xdotool getdisplaygeometry)"
/usr/bin/convert -size "${screen_w}x${screen_h}" xc:'#4080C0' "$WORK/root.png"
/usr/bin/convert -size "${screen_w}x${screen_h}" xc:black "$WORK/black.png"
set_root_picture "$WORK/root.png"

mkdir -p "$WORK/bin"
cat >"$WORK/bin/xdg-open" <<SCRIPT
#!/bin/sh
for argument in "\$@"; do printf '%s\n' "\$argument" >>"$WORK/opened"; done
SCRIPT
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"
export QSC_TEST_DONATE_TOOLTIP="Thank you & goodbye"
# The tooltip stays until the pointer leaves, however long a loaded machine
# takes to find it and take its picture (the desktop's ten seconds are a
# unit test's matter).
export QSC_TEST_TOOLTIP_MS=600000
DONATE_PATH="/index.php?option=com_content&view=article&id=48&Itemid=54"

# Lines of the button's own report (beside the program's state file).
dstate() { sed -n "s/^$1=//p" "$STATE.donate" 2>/dev/null; }
wait_dstate() {
    for _ in $(seq "$WAIT_TRIES"); do
        [ "$(dstate "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    fail "donate $1 is '$(dstate "$1")', expected '$2'"
}
# The visible tooltip window's id, if any.
tooltip_window() { xdotool search --onlyvisible --name '^Tooltip$' 2>/dev/null | head -n1 || true; }
# The colour "#RRGGBB" of pixel ($2,$3) of image $1.
pixel_at() { /usr/bin/convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- | sed -n 's/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p' | head -n1; }
# The colours of row $2 of image $1, one "x #RRGGBB" a line.
row_colours() {
    /usr/bin/convert "$1" -crop "$(identify -format %w "$1")x1+0+$2" +repage -depth 8 txt:- |
        sed -n 's/^\([0-9]*\),[0-9]*:.*\(#[0-9A-Fa-f]\{6\}\).*/\1 \2/p'
}
# Checks that the balloon tooltip in screenshot $1 (window at "x y w h" $2,
# its tail up and $4 device pixels high) shows its outline on every side: the
# colour of its left edge also on its right edge and its bottom edge, and on
# its top row, where only the tail's point lies. $3 is the same place without
# the tooltip: each of these pixels is the tooltip's, not the screen's beneath.
check_balloon_outline() {
    local tip=$1 beneath=$3 tail=$4 x y w h mid ink found=""
    read -r x y w h <<<"$2"
    crop "$tip" "$WORK/tip.png" "$x,$y,$w,$h"
    crop "$beneath" "$WORK/beneath.png" "$x,$y,$w,$h"
    mid=$(( (tail + h) / 2 ))
    ink=$(pixel_at "$WORK/tip.png" 0 "$mid")
    [ "$ink" != "$(pixel_at "$WORK/beneath.png" 0 "$mid")" ] || return 1
    for at in "$((w - 1)) $mid" "$((w / 2)) $((h - 1))"; do
        # shellcheck disable=SC2086
        [ "$(pixel_at "$WORK/tip.png" $at)" = "$ink" ] || return 1
        # shellcheck disable=SC2086
        [ "$(pixel_at "$WORK/beneath.png" $at)" != "$ink" ] || return 1
    done
    while read -r column colour; do
        [ "$colour" = "$ink" ] && [ "$(pixel_at "$WORK/beneath.png" "$column" 0)" != "$ink" ] && found=1
    done < <(row_colours "$WORK/tip.png" 0)
    [ -n "$found" ]
}
# Copies the pictures to $QSC_E2E_KEEP (when set) and fails: keep_and_fail FILES... -- MESSAGE.
keep_and_fail() {
    while [ "$1" != -- ]; do
        [ -n "${QSC_E2E_KEEP:-}" ] && cp "$1" "$QSC_E2E_KEEP/"
        shift
    done
    shift
    fail "$*"
}
# The button's rectangle on the screen, "x,y,w,h": where the X server has the
# main window's client area (the state's snapshot, taken while the window
# stands still) plus the button's place in that area. (The report's own
# "donate" place follows Qt's idea of where the window is, which may still
# lag behind the X server's when the report is written.)
button_rect_on_screen() {
    local cx cy ox oy w h
    IFS=, read -r cx cy <<<"$(snap main_client)"
    IFS=, read -r ox oy <<<"$(dstate donate_offset)"
    IFS=, read -r _ _ w h <<<"$(dstate donate)"
    echo "$((cx + ox)),$((cy + oy)),$w,$h"
}
# The button's pixels on the screen now (at $bx,$by,$bw,$bh).
# With "upper" only the upper half: the tooltip's tail, below the pointer at
# the button's centre, may reach into the lower half while hovering.
button_shot() {
    local x=$bx y=$by w=$bw h=$bh
    [ "${2:-}" = upper ] && h=$((h / 2))
    screenshot "$WORK/screen.png"
    crop "$WORK/screen.png" "$1" "$x,$y,$w,$h"
}
# Takes button shots into $1 until it is the same as (=) or differs from (!=)
# picture $3 (the X server shows a repaint a moment after the program made
# it); the last comparison is the answer.
shot_until() {
    local relation=$2 reference=$3 part=${4:-} difference
    for _ in $(seq "$WAIT_TRIES"); do
        button_shot "$1" "$part"
        difference=$(different_pixels "$1" "$reference")
        if [ "$relation" = "=" ]; then [ "$difference" = 0 ] && return 0; else [ "$difference" != 0 ] && return 0; fi
        sleep 0.2
    done
    return 1
}

# The pointer comes over the button for crossing $1: every leave of the
# crossings before has been counted by then, one for each.
come_back() {
    # shellcheck disable=SC2086
    xdotool mousemove $centre
    wait_dstate enter "$1"
    [ "$(dstate leave)" = "$(($1 - 1))" ] || fail "dpi $dpi: $(dstate leave) leaves before crossing $1"
}
# Presses the button under the pointer in crossing $2, drags the pointer to
# $1 ("x y") and lets go there: the press draws the pressed look; once the
# release is handled the leave comes (a held button keeps the pointer until
# then), and neither Click nor a page follows.
drag_out_and_release() {
    local to=$1 crossing=$2 pressed0 releases0
    pressed0=$(dstate pressed_paints)
    releases0=$(dstate releases)
    xdotool mousedown 1
    for _ in $(seq "$WAIT_TRIES"); do [ "$(dstate pressed_paints)" -gt "$pressed0" ] && break; sleep 0.1; done
    [ "$(dstate pressed_paints)" -gt "$pressed0" ] || fail "dpi $dpi: the press drew no pressed look"
    # shellcheck disable=SC2086
    xdotool mousemove $to mouseup 1
    wait_dstate releases $((releases0 + 1))
    wait_dstate leave "$crossing"
    [ ! -e "$WORK/opened" ] || fail "dpi $dpi: a press dragged out to $to opened $(cat "$WORK/opened")"
    [ "$(dstate click)" = 0 ] || fail "dpi $dpi: a press dragged out to $to raised Click"
}

for dpi in 96 144 192; do
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
    start_program
    [ -s "$STATE.donate" ] || fail "no report of the Donate button"
    IFS=, read -r bx by bw bh <<<"$(button_rect_on_screen)"
    centre="$((bx + bw / 2)) $((by + bh / 2))"
    away="$((bx + bw / 2)) $((by + bh + 80))"
    # A place outside the main window and its frame, below or above it.
    read -r _ wy _ wh <<<"$(window_geometry "$MAIN_WINDOW")"
    read -r _ _ ftop fbottom <<<"$(frame_extents "$MAIN_WINDOW")"
    if [ $((wy + wh + fbottom + 20)) -lt "$screen_h" ]; then
        outside="$((bx + bw / 2)) $((wy + wh + fbottom + 20))"
    elif [ $((wy - ftop - 20)) -ge 0 ]; then
        outside="$((bx + bw / 2)) $((wy - ftop - 20))"
    else
        fail "dpi $dpi: no room on the screen outside the main window"
    fi
    # shellcheck disable=SC2086
    xdotool mousemove $away
    # The pointer is off the button (left it, if it started there), and the
    # button's look has stopped changing: two shots in a row agree.
    for _ in $(seq "$WAIT_TRIES"); do [ "$(dstate enter)" = "$(dstate leave)" ] && break; sleep 0.1; done
    [ "$(dstate enter)" = "$(dstate leave)" ] || fail "dpi $dpi: the button counts the pointer inside it"
    button_shot "$WORK/normal.png"
    shot_until "$WORK/normal-again.png" = "$WORK/normal.png" || fail "dpi $dpi: the button's look keeps changing"
    button_shot "$WORK/normal-upper.png" upper
    hot0=$(dstate hot_paints)
    normal0=$(dstate normal_paints)
    for crossing in 1 2 3; do
        # shellcheck disable=SC2086
        xdotool mousemove $centre
        wait_dstate enter "$crossing"
        xdotool mousemove_relative 3 2 mousemove_relative -- -6 -4  # moves within the button
        shot_until "$WORK/hot-$crossing.png" != "$WORK/normal-upper.png" upper ||
            fail "dpi $dpi crossing $crossing: the button does not look hot under the pointer"
        [ "$(different_pixels "$WORK/hot-$crossing.png" "$WORK/hot-1.png")" = 0 ] ||
            fail "dpi $dpi crossing $crossing: the hot look differs from the first crossing"
        if [ "$crossing" = 1 ]; then
            for _ in $(seq "$WAIT_TRIES"); do [ -n "$(tooltip_window)" ] && break; sleep 0.1; done
            [ -n "$(tooltip_window)" ] || fail "dpi $dpi: no tooltip window while hovering"
            tip=$(window_geometry "$(tooltip_window)")
            # Below the pointer, where the screen has room: its tail points up.
            [ "$(echo "$tip" | cut -d' ' -f2)" -gt "$((by + bh / 2))" ] || fail "dpi $dpi: the tooltip is not below the pointer: $tip"
            screenshot_still "$WORK/tooltip-$dpi.png"
            [ -n "${QSC_E2E_KEEP:-}" ] && cp "$WORK/tooltip-$dpi.png" "$QSC_E2E_KEEP/"
        fi
        # shellcheck disable=SC2086
        xdotool mousemove $away
        wait_dstate leave "$crossing"
        for _ in $(seq "$WAIT_TRIES"); do [ -z "$(tooltip_window)" ] && break; sleep 0.1; done
        [ -z "$(tooltip_window)" ] || fail "dpi $dpi: the tooltip window stays after the leave"
        shot_until "$WORK/left.png" = "$WORK/normal.png" ||
            keep_and_fail "$WORK/left.png" "$WORK/normal.png" "$WORK/screen.png" -- "dpi $dpi crossing $crossing: the button does not look normal after the leave"
        [ "$(dstate hot_paints)" = "$((hot0 + crossing))" ] ||
            fail "dpi $dpi crossing $crossing: $(dstate hot_paints) hot paints since $hot0"
        [ "$(dstate normal_paints)" = "$((normal0 + crossing))" ] ||
            fail "dpi $dpi crossing $crossing: $(dstate normal_paints) normal paints since $normal0"
        if [ "$crossing" = 1 ]; then
            # The tooltip's outline shows whole: the window's shape cuts none of it.
            screenshot_still "$WORK/no-tooltip.png"
            check_balloon_outline "$WORK/tooltip-$dpi.png" "$tip" "$WORK/no-tooltip.png" $((12 * dpi / 96)) ||
                keep_and_fail "$WORK/tooltip-$dpi.png" "$WORK/tip.png" -- "dpi $dpi: the tooltip's outline is cut (right edge, bottom edge or tail)"
        fi
    done
    [ "$(dstate enter)/$(dstate leave)/$(dstate click)" = "3/3/0" ] ||
        fail "dpi $dpi: enter/leave/click $(dstate enter)/$(dstate leave)/$(dstate click)"

    # A press takes the focus; dragged out of the button and released over
    # the main window it opens no page. The focused button then shows the
    # light look with the pointer away.
    come_back 4
    drag_out_and_release "$away" 4
    wait_dstate has_focus 1
    shot_until "$WORK/focused.png" != "$WORK/normal.png" ||
        fail "dpi $dpi: the focused button looks like the normal one"
    # Tab takes the focus on, and the button looks normal again.
    xdotool key Tab
    wait_dstate has_focus 0
    shot_until "$WORK/unfocused.png" = "$WORK/normal.png" ||
        fail "dpi $dpi: the button keeps the focused look after Tab"

    # Dragged out of the main window and released there: one leave as well.
    come_back 5
    drag_out_and_release "$outside" 5
    come_back 6
    # shellcheck disable=SC2086
    xdotool mousemove $away
    wait_dstate leave 6

    # Space held on the focused button, Tab moves the focus on, Space let go:
    # the pressed look goes with the focus, and no Click comes.
    wait_dstate has_focus 1
    pressed0=$(dstate pressed_paints)
    normal0=$(dstate normal_paints)
    xdotool keydown space
    for _ in $(seq "$WAIT_TRIES"); do [ "$(dstate pressed_paints)" -gt "$pressed0" ] && break; sleep 0.1; done
    [ "$(dstate pressed_paints)" -gt "$pressed0" ] || fail "dpi $dpi: Space drew no pressed look"
    xdotool key Tab
    wait_dstate has_focus 0
    xdotool keyup space
    [ "$(dstate normal_paints)" -gt "$normal0" ] ||
        fail "dpi $dpi: the focus left during the Space press without a normal paint"
    shot_until "$WORK/space-tab.png" = "$WORK/normal.png" ||
        keep_and_fail "$WORK/space-tab.png" "$WORK/normal.png" -- "dpi $dpi: the button stays pressed after Space, Tab"
    [ "$(dstate click)" = 0 ] || fail "dpi $dpi: Space released after Tab raised Click"
    [ ! -e "$WORK/opened" ] || fail "dpi $dpi: Space released after Tab opened $(cat "$WORK/opened")"
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
done
xprop -root -remove RESOURCE_MANAGER

start_program
IFS=, read -r bx by bw bh <<<"$(button_rect_on_screen)"
centre="$((bx + bw / 2)) $((by + bh / 2))"
# A click opens the donation page, once: the pointer comes from outside.
xdotool mousemove "$((bx + bw / 2))" "$((by + bh + 80))"
for _ in $(seq "$WAIT_TRIES"); do [ "$(dstate enter)" = "$(dstate leave)" ] && break; sleep 0.1; done
entered=$(dstate enter)
# shellcheck disable=SC2086
xdotool mousemove $centre
wait_dstate enter $((entered + 1))
xdotool click 1
wait_dstate click 1
for _ in $(seq "$WAIT_TRIES"); do [ -s "$WORK/opened" ] && break; sleep 0.1; done
[ "$(wc -l <"$WORK/opened")" = 1 ] || fail "opened: $(cat "$WORK/opened" 2>/dev/null)"
case "$(cat "$WORK/opened")" in
    http*"$DONATE_PATH") ;;
    *) fail "the click opened '$(cat "$WORK/opened")', not the donation page" ;;
esac
echo "ok: three crossings at 96/144/192 dpi, hot look and tooltip with its whole outline, one leave and no page on drags out of the button and out of the window, focus by press, Tab away, no pressed look after Space and Tab, donation page on click"
