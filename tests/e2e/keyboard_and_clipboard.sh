#!/bin/bash
# The main window from the keyboard: Print captures the desktop, Ctrl+C puts
# the capture on the clipboard as an exact PNG (read back with xclip), Ctrl+S
# saves it, Shift+Print starts the area selection (Escape leaves it), Alt+Print
# captures the window used before (with its frame), F1 opens the help page;
# after each capture the main window has the keyboard again. The preview's context
# menu offers Copy and Save As.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"
source "$(dirname "$0")/clipboard.sh.inc"
source "$(dirname "$0")/pictures.sh.inc"

record_opened_links

start_program
xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -q image/png && fail "a picture is on the clipboard before any"
press_key ctrl+c
xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -q image/png && fail "Ctrl+C with nothing captured filled the clipboard"

# --- Print, Ctrl+C, Ctrl+S -------------------------------------------------------
press_key Print
wait_state main_visible 1
wait_main_window_placed
[ "$(state mode)" = 1 ] || fail "Print: CaptureSourceMode $(state mode), expected 1"
press_key ctrl+c
read_clipboard "$WORK/clip.png"
done_before=$(state commands)
xdotool key ctrl+s
answer_dialog "Save As" "$WORK/saved.png"
wait_state commands $((done_before + 1))
[ "$(identify -format %wx%h "$WORK/clip.png")" = "$(identify -format %wx%h "$WORK/saved.png")" ] ||
    fail "the clipboard holds $(identify -format %wx%h "$WORK/clip.png"), the saved file $(identify -format %wx%h "$WORK/saved.png")"
[ "$(different_pixels "$WORK/clip.png" "$WORK/saved.png")" = 0 ] || fail "the clipboard's pixels differ from the saved picture's"

# --- The preview's context menu: Copy ---------------------------------------------
# Another program takes the clipboard (empty); it serves it in the
# background until the program's Copy takes the clipboard back.
xclip -selection clipboard -i /dev/null >/dev/null 2>&1
# shellcheck disable=SC2046
xdotool mousemove $(centre_of "$(snap workspace_global)") click 3
wait_state menu_open 1
xdotool key c
wait_state menu_open 0
read_clipboard "$WORK/clip-menu.png"
[ "$(different_pixels "$WORK/clip-menu.png" "$WORK/saved.png")" = 0 ] || fail "the context menu's Copy differs from the saved picture"

# --- Shift+Print: the area selection; Escape leaves it --------------------------
done_before=$(state commands)
xdotool key shift+Print
wait_state commands $((done_before + 1))
wait_state overlay_exposed 1
wait_state overlay_keyboard 1
xdotool key Escape
wait_selection_cancelled
[ "$(state mode)" = 1 ] || fail "a cancelled selection left CaptureSourceMode $(state mode)"

# --- Alt+Print, F1 --------------------------------------------------------------
# Alt+Print captures the window used before this one, with its frame.
"$QSC_BIN_DIR/qsc-test-window" 240 160 5 QscKeyTarget >/dev/null &
target=$(wait_window QscKeyTarget)
wait_window_still "$target"
read -r left right top bottom <<<"$(frame_extents "$target")"
xdotool windowactivate --sync "$MAIN_WINDOW"
wait_main_window_placed
press_key alt+Print
wait_state main_visible 1
wait_main_window_placed
[ "$(state picture)" = "$((240 + left + right)),$((160 + top + bottom))" ] ||
    fail "Alt+Print: picture $(state picture), not the other window's frame of $((240 + left + right))x$((160 + top + bottom))"
press_key F1
for _ in $(seq "$WAIT_TRIES"); do [ -s "$OPENED" ] && break; sleep 0.1; done
grep -q 'id=46' "$OPENED" || fail "F1 opened '$(cat "$OPENED" 2>/dev/null)', not the help page"
stop_program

# --- At scale 2 the clipboard holds the screen's device pixels -------------------
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t192\n')"
trap 'xprop -root -remove RESOURCE_MANAGER 2>/dev/null; kill $(jobs -p) 2>/dev/null || true; rm -rf "$WORK"' EXIT
start_program
press_key Print
wait_state main_visible 1
wait_main_window_placed
press_key ctrl+c
read_clipboard "$WORK/clip-2x.png"
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
[ "$(identify -format %wx%h "$WORK/clip-2x.png")" = "${screen_w}x$screen_h" ] ||
    fail "at scale 2 the clipboard holds $(identify -format %wx%h "$WORK/clip-2x.png"), not the screen's ${screen_w}x$screen_h"
done_before=$(state commands)
xdotool key ctrl+s
answer_dialog "Save As" "$WORK/saved-2x.png"
wait_state commands $((done_before + 1))
[ "$(different_pixels "$WORK/clip-2x.png" "$WORK/saved-2x.png")" = 0 ] || fail "at scale 2 the clipboard differs from the saved picture"
stop_program
echo "ok: Print, Ctrl+C (exact PNG), Ctrl+S, the context menu's Copy, Shift+Print and Escape, Alt+Print, F1; the clipboard at scale 2"

