#!/bin/bash
# The main window under the distribution's own openbox configuration, as a
# fresh desktop has it (/etc/xdg/openbox/rc.xml unchanged), which binds Print
# and Alt+Print globally to scrot. Those two keys go to scrot, never to the
# program: Print saves the screen into the window manager's home folder,
# Alt+Print turns the pointer into scrot's and the next click saves the window
# under it. Every other key and click works as docs/window.md says:
# Shift+Print's area selection (a drag captures, Escape leaves it), Ctrl+C,
# Ctrl+S, Ctrl+O, F1, the preview's context menu, and the toolbar's Capture
# Image, its menu's Active Window, Save and View Image.
#
# QSC_WM_HOME is the window manager's home folder: what scrot saves lands there.
here=$(dirname "$0")
source "$here/../e2e/lib.sh.inc"
source "$here/../e2e/main_window.sh.inc"
source "$here/../e2e/clipboard.sh.inc"
source "$here/../e2e/pictures.sh.inc"

record_opened_links

# The pictures in the window manager's home folder, oldest first (scrot names
# them by the time).
wm_pictures() { find "$QSC_WM_HOME" -maxdepth 1 -name '*.png' | sort; }

# Waits until the window manager's home folder holds $1 pictures and the
# newest is whole (scrot writes it in place); prints its size, "WxH".
wait_wm_picture() {
    local newest size
    for _ in $(seq "$WAIT_TRIES"); do
        if [ "$(wm_pictures | wc -l)" -ge "$1" ]; then
            newest=$(wm_pictures | tail -n1)
            size=$(identify -format %wx%h "$newest" 2>/dev/null || true)
            [ -n "$size" ] && { echo "$size"; return 0; }
        fi
        sleep 0.1
    done
    fail "no picture $1 in the window manager's home: $(wm_pictures | tr '\n' ' '); its log: $(cat "$QSC_WM_HOME/../openbox.log")"
}

# Presses F1, a key the program handles, and fails unless the help page opens
# and the program has then finished $2 commands and F1's: X delivers a
# window's events in the order they came, so a key or click $1 sent before F1
# that reached the program would have been handled first (and a capture would
# have hidden the window from F1). The callers check the picture too.
expect_not_reached() {
    local pages
    pages=$(wc -l <"$OPENED")
    xdotool key F1
    for _ in $(seq "$WAIT_TRIES"); do
        [ "$(wc -l <"$OPENED")" -gt "$pages" ] && break
        sleep 0.1
    done
    [ "$(wc -l <"$OPENED")" = $((pages + 1)) ] && tail -n1 "$OPENED" | grep -q 'id=46' ||
        fail "after $1, F1 opened '$(cat "$OPENED")' instead of the help page once"
    wait_state commands $(($2 + 1))
}

start_program
[ "$(state mode)" = Text1 ] || fail "CaptureSourceMode before any command: $(state mode)"

# --- Print: scrot's, not the program's ----------------------------------------
before=$(state commands)
xdotool key Print
size=$(wait_wm_picture 1)
[ "$size" = "${SCREEN_W}x$SCREEN_H" ] || fail "Print: scrot saved $size, not the screen's ${SCREEN_W}x$SCREEN_H"
expect_not_reached Print "$before"
[ "$(state mode)" = Text1 ] && [ "$(state picture)" = 0,0 ] ||
    fail "Print reached the program: CaptureSourceMode $(state mode), picture $(state picture)"

# --- Shift+Print: a drag captures the area; Ctrl+C, Ctrl+S ----------------------
x1=200 y1=150 x2=431 y2=287
area="$x1,$y1,$((x2 - x1)),$((y2 - y1))"
press_key shift+Print
wait_state overlay_exposed 1
wait_state overlay_keyboard 1
drag "$x1" "$y1" "$x2" "$y2"
wait_capture_done
[ "$(state picture)" = "$((x2 - x1)),$((y2 - y1))" ] || fail "Shift+Print and a drag: picture $(state picture)"
press_key ctrl+c
read_clipboard "$WORK/clip-area.png"
expect_file_shows_area "$WORK/clip-area.png" "$area" PNG
before=$(state commands)
xdotool key ctrl+s
answer_dialog "Save As" "$WORK/area.png"
wait_state commands $((before + 1))
wait_state main_active 1
expect_file_shows_area "$WORK/area.png" "$area" PNG

# Shift+Print and Escape: no capture, the area stays.
press_key shift+Print
wait_state overlay_exposed 1
wait_state overlay_keyboard 1
xdotool key Escape
wait_selection_cancelled
[ "$(state mode)" = 3 ] && [ "$(state picture)" = "$((x2 - x1)),$((y2 - y1))" ] ||
    fail "Escape left CaptureSourceMode $(state mode), picture $(state picture)"

# --- The toolbar: Capture Image, then the menu's Active Window ------------------
before=$(state commands)
click_button Capture
wait_state commands $((before + 1))
wait_state main_visible 1
wait_main_window_placed
[ "$(state mode)" = 1 ] || fail "Capture Image: CaptureSourceMode $(state mode)"
press_key ctrl+c
read_clipboard "$WORK/clip-desktop.png"
[ "$(different_pixels "$WORK/clip-desktop.png" "$PATTERN")" = 0 ] || fail "Capture Image did not copy the screen"

"$QSC_BIN_DIR/qsc-test-window" 240 160 5 QscStockTarget >/dev/null &
target=$(wait_window QscStockTarget)
wait_window_still "$target"
read -r left right top bottom <<<"$(frame_extents "$target")"
framed="$((240 + left + right)),$((160 + top + bottom))"
xdotool windowactivate --sync "$MAIN_WINDOW"
wait_main_window_placed
before=$(state commands)
choose_capture_menu 2
wait_state commands $((before + 1))
wait_state main_visible 1
wait_main_window_placed
[ "$(state mode)" = 1 ] && [ "$(state picture)" = "$framed" ] ||
    fail "Active Window: CaptureSourceMode $(state mode), picture $(state picture), not the other window's frame of $framed"

# --- Save and View Image on the toolbar, Ctrl+O, the context menu's Copy ---------
save_as "$WORK/window.bmp"
[ "$(file_format "$WORK/window.bmp")" = BMP ] && [ "$(identify -format %w,%h "$WORK/window.bmp")" = "$framed" ] ||
    fail "Save wrote $(file_format "$WORK/window.bmp") of $(identify -format %w,%h "$WORK/window.bmp"), not the window's bitmap"
open_file "$WORK/area.png"
[ "$(state mode)" = 4 ] && [ "$(state picture)" = "$((x2 - x1)),$((y2 - y1))" ] ||
    fail "View Image: CaptureSourceMode $(state mode), picture $(state picture), not area.png's"
before=$(state commands)
xdotool key ctrl+o
answer_dialog "Open" "$WORK/window.bmp"
wait_state commands $((before + 1))
wait_state main_active 1
[ "$(state picture)" = "$framed" ] || fail "Ctrl+O: picture $(state picture), not window.bmp's"
# The picture opened last goes onto the clipboard through its context menu.
xclip -selection clipboard -i /dev/null >/dev/null 2>&1
wait_main_window_still
# shellcheck disable=SC2046
xdotool mousemove $(centre_of "$(snap preview_global)") click 3
wait_state menu_open 1
xdotool key c
wait_state menu_open 0
read_clipboard "$WORK/clip-menu.png"
[ "$(different_pixels "$WORK/clip-menu.png" "BMP:$WORK/window.bmp")" = 0 ] || fail "the context menu's Copy differs from window.bmp"

# --- Alt+Print: scrot takes the pointer; a click saves the window under it -------
# The click goes on Capture Image: had it reached the program, it would capture.
pictures=$(wm_pictures | wc -l)
read -r _ _ main_w main_h <<<"$(window_geometry "$MAIN_WINDOW")"
# shellcheck disable=SC2046
xdotool mousemove $(centre_of "$(button_rect Capture)")
cursor=$(python3 "$here/cursor_serial.py")
before=$(state commands) mode=$(state mode)
xdotool key alt+Print
for _ in $(seq "$WAIT_TRIES"); do
    [ "$(python3 "$here/cursor_serial.py")" != "$cursor" ] && break
    sleep 0.1
done
[ "$(python3 "$here/cursor_serial.py")" != "$cursor" ] || fail "Alt+Print: no program took the pointer"
xdotool click 1
size=$(wait_wm_picture $((pictures + 1)))
[ "$size" = "${main_w}x$main_h" ] || fail "Alt+Print and a click: scrot saved $size, not the main window's ${main_w}x$main_h"
expect_not_reached "Alt+Print and a click on Capture Image" "$before"
[ "$(state mode)" = "$mode" ] && [ "$(state picture)" = "$framed" ] ||
    fail "Alt+Print or the click reached the program: CaptureSourceMode $(state mode), picture $(state picture)"
stop_program
echo "ok: Print and Alt+Print went to scrot ($(wm_pictures | wc -l) pictures); Shift+Print, Escape, Ctrl+C, Ctrl+S, Ctrl+O, F1, the context menu, Capture Image, Active Window, Save and View Image worked"
