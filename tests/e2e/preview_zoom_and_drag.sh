#!/bin/bash
# The preview's zoom and its drag, as a user drives them: Ctrl+- shrinks the
# preview, Ctrl++ and Ctrl+= enlarge it, Ctrl+0 brings it back to 1:1 and
# Ctrl+9 fits it into the workspace; the picture dragged out of a shrunk
# preview into another program (qsc-test-drop-target) arrives as image/png
# and as a text/uri-list naming a PNG file in a folder of this user alone,
# both exactly the full-size capture, and that folder goes at the program's end.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"
source "$(dirname "$0")/clipboard.sh.inc"
source "$(dirname "$0")/pictures.sh.inc"

# The preview's size in device pixels, "WxH", from the state written last.
preview_size() { state preview | awk -F, '{ print $3 "x" $4 }'; }

DROPPED=$WORK/dropped
mkdir -p "$DROPPED"
"$QSC_BIN_DIR/qsc-test-drop-target" "$DROPPED" 20 20 >"$WORK/drop-target.log" 2>&1 &
target=$(wait_window QscDropTarget)
wait_window_still "$target"

start_program
press_key Print
wait_state main_visible 1
wait_main_window_placed
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
[ "$(preview_size)" = "${screen_w}x$screen_h" ] || fail "the capture shows as $(preview_size), not 1:1"
press_key ctrl+c
read_clipboard "$WORK/capture.png"

# --- The zoom keys ------------------------------------------------------------------
# Two thirds, then back to 1:1 and twice the size, by either key of zooming in.
press_key ctrl+minus
[ "$(preview_size)" = "$((screen_w * 2 / 3))x$((screen_h * 2 / 3))" ] || fail "Ctrl+-: the preview is $(preview_size)"
press_key ctrl+plus
[ "$(preview_size)" = "${screen_w}x$screen_h" ] || fail "Ctrl++ after Ctrl+-: the preview is $(preview_size)"
press_key ctrl+equal
[ "$(preview_size)" = "$((screen_w * 2))x$((screen_h * 2))" ] || fail "Ctrl+=: the preview is $(preview_size)"
press_key ctrl+0
[ "$(preview_size)" = "${screen_w}x$screen_h" ] || fail "Ctrl+0: the preview is $(preview_size)"
press_key ctrl+9
wait_main_window_still
# Fitted: smaller than the window's client area and the capture's shape
# (each side rounded down from the one zoom). The exact fit to the
# workspace's room is the unit tests' (preview_zoom_test.cpp): the state's
# workspace line is not written again when its scroll bars go.
read -r _ _ client_w client_h <<<"$(window_geometry "$MAIN_WINDOW")"
read -r fit_w fit_h <<<"$(preview_size | tr x ' ')"
{ [ "$fit_w" -lt "$client_w" ] && [ "$fit_h" -lt "$client_h" ]; } ||
    fail "Ctrl+9: the preview is ${fit_w}x$fit_h in a window of ${client_w}x$client_h"
shape_w=$(awk -v w="$screen_w" -v h="$screen_h" -v fh="$fit_h" 'BEGIN { print int(w * fh / h) }')
[ $((fit_w - shape_w)) -ge -1 ] && [ $((fit_w - shape_w)) -le 1 ] ||
    fail "Ctrl+9: the preview is ${fit_w}x$fit_h, not the capture's shape (${shape_w} wide for $fit_h)"
screenshot_main_window "$WORK/fitted.png"

# --- The drag, out of the fitted (shrunk) preview -----------------------------------
read -r from_x from_y <<<"$(centre_of "$(snap preview_global)")"
read -r tx ty tw th <<<"$(window_geometry "$target")"
to_x=$((tx + tw / 2)) to_y=$((ty + th / 2))
xdotool mousemove "$from_x" "$from_y" mousedown 1
xdotool mousemove "$((from_x + 20))" "$from_y"
# Over the target until it has seen the drag come in (each move is one more
# step of the drag protocol), then the drop.
for step in $(seq "$WAIT_TRIES"); do
    xdotool mousemove "$to_x" "$((to_y + step % 2))"
    [ -s "$DROPPED/entered" ] && break
    sleep 0.1
done
[ -s "$DROPPED/entered" ] || fail "the drag never reached the drop target ($(cat "$WORK/drop-target.log"))"
xdotool mouseup 1
for _ in $(seq "$WAIT_TRIES"); do [ -s "$DROPPED/dropped" ] && break; sleep 0.1; done
[ "$(cat "$DROPPED/dropped" 2>/dev/null)" = ok ] || fail "nothing was dropped ($(cat "$WORK/drop-target.log"))"

grep -qx image/png "$DROPPED/formats" || fail "the drag offers no image/png: $(tr '\n' ' ' <"$DROPPED/formats")"
grep -qx text/uri-list "$DROPPED/formats" || fail "the drag offers no text/uri-list: $(tr '\n' ' ' <"$DROPPED/formats")"
for delivered in image.png uri-file.png; do
    [ "$(file_format "$DROPPED/$delivered")" = PNG ] || fail "the dropped $delivered is not a PNG"
    [ "$(identify -format %wx%h "$DROPPED/$delivered")" = "${screen_w}x$screen_h" ] ||
        fail "the dropped $delivered is $(identify -format %wx%h "$DROPPED/$delivered"), not the full-size capture"
    [ "$(different_pixels "$DROPPED/$delivered" "$WORK/capture.png")" = 0 ] ||
        fail "the dropped $delivered differs from the capture in $(different_pixels "$DROPPED/$delivered" "$WORK/capture.png") pixels"
done
file=$(head -n1 "$DROPPED/uris")
case $file in file:///*.png) ;; *) fail "the uri-list names '$file', not a PNG file" ;; esac
folder=$(dirname "${file#file://}")
[ "$(stat -c %a "$folder")" = 700 ] || fail "the drag's folder $folder has permissions $(stat -c %a "$folder"), not 700"
[ "$(stat -c %u "$folder")" = "$(id -u)" ] || fail "the drag's folder $folder is not this user's"

# --- The folder goes with the program -----------------------------------------------
xdotool windowactivate --sync "$MAIN_WINDOW"
xdotool key alt+F4
wait "$PROGRAM_PID" || true
[ ! -e "$folder" ] || fail "the drag's folder $folder is left after the program ended"
echo "ok: Ctrl+-, Ctrl++, Ctrl+=, Ctrl+0, Ctrl+9; the dragged picture is the full-size capture as image/png and a private PNG file, removed at the end"
