#!/bin/bash
# The "Donate" button under a real pointer, at scale factors 1, 1.5 and 2:
# each crossing gives one MouseEnter and one MouseLeave, one hot and one
# normal paint, and the screen shows the hot look while the pointer is over
# the button; a tooltip window appears while hovering and is gone after the
# leave; a press dragged out and released outside opens nothing and leaves
# the button with the focus and its focused look, which Tab takes away; a
# click opens the donation page
# (a stand-in xdg-open first on PATH records its arguments).
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"

trap 'xprop -root -remove RESOURCE_MANAGER 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true; rm -rf "$WORK"' EXIT

mkdir -p "$WORK/bin"
cat >"$WORK/bin/xdg-open" <<SCRIPT
#!/bin/sh
for argument in "\$@"; do printf '%s\n' "\$argument" >>"$WORK/opened"; done
SCRIPT
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"
export QSC_TEST_DONATE_TOOLTIP="Thank you & goodbye"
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
# Copies the pictures to $QSC_E2E_KEEP (when set) and fails: keep_and_fail FILES... -- MESSAGE.
keep_and_fail() {
    while [ "$1" != -- ]; do
        [ -n "${QSC_E2E_KEEP:-}" ] && cp "$1" "$QSC_E2E_KEEP/"
        shift
    done
    shift
    fail "$*"
}
# The button's pixels on the screen now.
# With "upper" only the upper half: the tooltip's tail, below the pointer at
# the button's centre, may reach into the lower half while hovering.
button_shot() {
    local x y w h
    IFS=, read -r x y w h <<<"$(dstate donate)"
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

for dpi in 96 144 192; do
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
    start_program
    [ -s "$STATE.donate" ] || fail "no report of the Donate button"
    IFS=, read -r bx by bw bh <<<"$(dstate donate)"
    centre="$((bx + bw / 2)) $((by + bh / 2))"
    away="$((bx + bw / 2)) $((by + bh + 80))"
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
            screenshot "$WORK/tooltip-$dpi.png"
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
    done
    [ "$(dstate enter)/$(dstate leave)/$(dstate click)" = "3/3/0" ] ||
        fail "dpi $dpi: enter/leave/click $(dstate enter)/$(dstate leave)/$(dstate click)"

    # A press takes the focus; dragged out and released outside it opens no
    # page. The focused button then shows the light look with the pointer away.
    # shellcheck disable=SC2086
    xdotool mousemove $centre
    wait_dstate enter 4
    pressed0=$(dstate pressed_paints)
    xdotool mousedown 1
    for _ in $(seq "$WAIT_TRIES"); do [ "$(dstate pressed_paints)" -gt "$pressed0" ] && break; sleep 0.1; done
    [ "$(dstate pressed_paints)" -gt "$pressed0" ] || fail "dpi $dpi: the press drew no pressed look"
    # The press holds the pointer: the leave comes with the release outside.
    # shellcheck disable=SC2086
    xdotool mousemove $away
    xdotool mouseup 1
    wait_dstate leave 4
    wait_dstate has_focus 1
    wait_dstate releases 1
    [ ! -e "$WORK/opened" ] || fail "dpi $dpi: a press dragged out of the button opened $(cat "$WORK/opened")"
    [ "$(dstate click)" = 0 ] || fail "dpi $dpi: a press dragged out of the button raised Click"
    shot_until "$WORK/focused.png" != "$WORK/normal.png" ||
        fail "dpi $dpi: the focused button looks like the normal one"
    # Tab takes the focus on, and the button looks normal again.
    xdotool key Tab
    wait_dstate has_focus 0
    shot_until "$WORK/unfocused.png" = "$WORK/normal.png" ||
        fail "dpi $dpi: the button keeps the focused look after Tab"
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
done
xprop -root -remove RESOURCE_MANAGER

start_program
IFS=, read -r bx by bw bh <<<"$(dstate donate)"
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
echo "ok: three crossings at 96/144/192 dpi, hot look and tooltip, no page on drag-out, focus by press, Tab away, donation page on click"
