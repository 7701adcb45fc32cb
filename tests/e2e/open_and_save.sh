#!/bin/bash
# "View Image" and "Save" as a user drives them: nothing to save at first; a
# GIF, a JPEG and a BMP open for viewing and are then refused by "Save";
# damaged files are reported and change nothing; a
# cancelled open leaves the capture saveable.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"
source "$(dirname "$0")/pictures.sh.inc"

app_title="Quenvaris Screen Capture"
preview_only="This picture is for preview purposes only. Only captured images can be saved."

start_program
expect_save_refused "Nothing To Save" "Please capture or load an image before saving."
[ "$(state mode)" = Text1 ] || fail "mode after a refused save: $(state mode)"

/usr/bin/convert -size 61x43 gradient:red-blue "$WORK/view.gif"
/usr/bin/convert -size 77x51 plasma: -depth 8 "$WORK/view.jpg"
/usr/bin/convert -size 33x29 xc:orange -type truecolor "BMP3:$WORK/view.bmp"
for file in view.gif:61,43 view.jpg:77,51 view.bmp:33,29; do
    open_file "$WORK/${file%%:*}"
    [ "$(state mode)" = 4 ] || fail "${file%%:*}: mode $(state mode)"
    [ "$(state picture)" = "${file##*:}" ] || fail "${file%%:*}: picture $(state picture)"
    expect_save_refused "$app_title" "$preview_only"
done

# Damaged files: a message naming the file, and the opened BMP stays.
/usr/bin/convert -size 200x150 plasma: -depth 8 "$WORK/whole.jpg"
head -c 3000 "$WORK/whole.jpg" >"$WORK/truncated.jpg"
head -c 4000 /dev/urandom >"$WORK/garbage.gif"
: >"$WORK/empty.bmp"
printf 'BM\x42\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\xa0\x86\x01\x00\xa0\x86\x01\x00\x01\x00\x18\x00' >"$WORK/huge.bmp"
head -c 40 /dev/zero >>"$WORK/huge.bmp"
for name in truncated.jpg garbage.gif empty.bmp huge.bmp; do
    done_before=$(state commands)
    click_button Open
    answer_dialog "Open" "$WORK/$name"
    wait_message_box "$app_title" >/dev/null
    case "$(state information)" in "$app_title|$name could not be opened as a picture."*) ;;
        *) fail "$name: information box says '$(state information)'" ;; esac
    xdotool key Return
    wait_state commands $((done_before + 1))
    [ "$(state mode)" = 4 ] && [ "$(state picture)" = 33,29 ] || fail "$name changed the preview: $(state picture)"
done

# A capture, then an open cancelled, then Save: the capture is saved.
click_button Capture
wait_state mode 1
wait_state picture "$SCREEN_W,$SCREEN_H"
done_before=$(state commands)
click_button Open
wait_dialog "Open" >/dev/null
xdotool key Escape
wait_state commands $((done_before + 1))
[ "$(state mode)" = 1 ] || fail "a cancelled open changed the mode to $(state mode)"
save_as "$WORK/desktop.gif"
expect_file_shows_area "$WORK/desktop.gif" "0,0,$SCREEN_W,$SCREEN_H"

echo "ok: open GIF/JPEG/BMP, refusals, damaged files, cancelled open then save"
