#!/bin/bash
# "View Image" and "Save" as a user drives them: nothing to save at first; a
# GIF, a JPEG, a BMP and a PNG open for viewing and are then refused by
# "Save"; damaged files and a named pipe are reported and change nothing; a
# cancelled open leaves the capture saveable; the first Save starts in the
# Pictures folder with a dated name; a name without an extension gets the
# chosen entry's (JPEG, and GIF chosen in the dialog, exact for few colours);
# pictures as other programs write them open and show the colours every
# viewer shows, one file pixel per device pixel, at scale factors 1 and 2.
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
/usr/bin/convert -size 45x37 gradient:green-yellow "$WORK/view.png"
for file in view.gif:61,43 view.jpg:77,51 view.png:45,37 view.bmp:33,29; do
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
# A named pipe is no file: refused at once, never waited on for a writer.
mkfifo "$WORK/pipe.jpg"
for name in truncated.jpg garbage.gif empty.bmp huge.bmp pipe.jpg; do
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

# A capture, then an open cancelled, then Save: the capture is saved. The
# first Save of the run starts in the Pictures folder with the dated name
# the command line gives (whatever was opened before): accepted as it
# stands, it writes the capture there as a PNG.
click_button Capture
wait_state mode 1
wait_state picture "$SCREEN_W,$SCREEN_H"
done_before=$(state commands)
click_button Open
wait_dialog "Open" >/dev/null
xdotool key Escape
wait_state commands $((done_before + 1))
[ "$(state mode)" = 1 ] || fail "a cancelled open changed the mode to $(state mode)"
pictures=$HOME/Pictures
ls "$pictures" 2>/dev/null | sort >"$WORK/pictures-before" || true
done_before=$(state commands)
press_button SaveIt
wait_dialog "Save As" >/dev/null
xdotool key Return
wait_state commands $((done_before + 1))
wait_state main_active 1
settle_pointer
new_pictures=$(ls "$pictures" | sort | comm -13 "$WORK/pictures-before" -)
[[ $new_pictures =~ ^capture-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}(-[0-9]+)?\.png$ ]] ||
    fail "the first Save as proposed wrote '$new_pictures' into $pictures"
expect_file_shows_area "$pictures/$new_pictures" "0,0,$SCREEN_W,$SCREEN_H" PNG
rm -f "$pictures/$new_pictures"
# A name typed without an extension gets the chosen entry's, here the
# preselected "JPEG Files": never a bitmap under a name without one.
save_as "$WORK/typed"
[ ! -e "$WORK/typed" ] || fail "a name without an extension was written as it was typed"
expect_file_shows_area "$WORK/typed.jpg" "0,0,$SCREEN_W,$SCREEN_H" JPEG
save_as "$WORK/desktop.bmp"
expect_file_shows_area "$WORK/desktop.bmp" "0,0,$SCREEN_W,$SCREEN_H"

# Saving over an existing file (a photo viewed before) asks first: declined,
# the photo stays as it was and the capture is kept; accepted, the photo is
# replaced by the capture, in the format its name asks for.
cp "$WORK/view.jpg" "$WORK/photo.jpg"
photo=$(md5sum <"$WORK/photo.jpg")
done_before=$(state commands)
press_button SaveIt
answer_dialog "Save As" "$WORK/photo.jpg"
question=$(wait_replace_question)
xdotool key Return  # "No", the question's default answer
for _ in $(seq "$WAIT_TRIES"); do xwininfo -id "$question" >/dev/null 2>&1 || break; sleep 0.1; done
wait_dialog "Save As" >/dev/null
xdotool key Escape
wait_state commands $((done_before + 1))
[ "$(md5sum <"$WORK/photo.jpg")" = "$photo" ] || fail "declining the question changed the photo"
[ "$(state mode)" = 1 ] && [ "$(state picture)" = "$SCREEN_W,$SCREEN_H" ] || fail "declining lost the capture"
done_before=$(state commands)
press_button SaveIt
answer_dialog "Save As" "$WORK/photo.jpg"
wait_replace_question >/dev/null
xdotool key alt+y
wait_state commands $((done_before + 1))
settle_pointer
expect_file_shows_area "$WORK/photo.jpg" "0,0,$SCREEN_W,$SCREEN_H" JPEG

# "GIF Files" chosen in the dialog (Tab to the entries, Up from "JPEG Files",
# Shift+Tab back to the name) and a name typed without an extension: a real
# GIF, holding an area of fewer than 256 colours exactly.
start_area_capture
drag 300 200 315 214
wait_capture_done
done_before=$(state commands)
press_button SaveIt
wait_dialog "Save As" >/dev/null
xdotool key Tab Up shift+Tab ctrl+a
xdotool type --delay 15 "$WORK/few"
xdotool key Return
wait_state commands $((done_before + 1))
wait_state main_active 1
settle_pointer
expect_file_shows_area "$WORK/few.gif" "300,200,15,14" GIF

# Pictures as other programs write them, one of each kind the loader once
# refused or showed wrongly: each opens, and the preview shows exactly the
# colours of its .expected.ppm at the workspace's corner, at scale factor 1
# (the program running since the start) and at scale factor 2.
trap 'xprop -root -remove RESOURCE_MANAGER 2>/dev/null || true; set_root_picture "$WORK/black.png"
      kill $(jobs -p) 2>/dev/null || true; rm -rf "$WORK"' EXIT
written=$WORK/w
python3 "$(dirname "$0")/../../tools/make-open-test-pictures.py" "$written"
for case in "96:top-down-8bit.bmp 16bit-555.bmp 16bit-565-v5.bmp stray-bytes.jpg frame-past-screen.gif rgb-16bit.png" \
    "192:rgb.png 16bit-565-v5.bmp"; do
    dpi=${case%%:*}
    if [ "$dpi" != 96 ]; then
        stop_program
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
        start_program
    fi
    for name in ${case#*:}; do
        expected=$written/$name.expected.ppm
        size=$(/usr/bin/identify -format %w,%h "$expected")
        # A refusal fails at once, with the program's reason.
        done_before=$(state commands)
        press_button Open
        answer_dialog "Open" "$written/$name"
        for _ in $(seq "$WAIT_TRIES"); do
            [ "$(state commands)" = $((done_before + 1)) ] && break
            case "$(state information)" in *"|$name could not be opened"*) fail "$name at $dpi dpi: $(state information)" ;; esac
            sleep 0.1
        done
        wait_state commands $((done_before + 1))
        settle_pointer
        [ "$(state mode)" = 4 ] || fail "$name at $dpi dpi: mode $(state mode)"
        [ "$(state picture)" = "$size" ] || fail "$name at $dpi dpi: picture $(state picture), expected $size"
        wait_state preview "0,0,$size"
        screenshot_main_window "$WORK/screen.png"
        IFS=, read -r vx vy _ _ <<<"$(snap workspace_global)"
        crop "$WORK/screen.png" "$WORK/shown.png" "$vx,$vy,$size"
        [ "$(different_pixels "$WORK/shown.png" "$expected")" = 0 ] ||
            fail "$name at $dpi dpi does not show the colours of $(basename "$expected")"
    done
    stop_program
done

echo "ok: open GIF/JPEG/PNG/BMP, refusals, damaged files, cancelled open then save, the first Save in Pictures, names without an extension (JPEG, GIF), replacing asks first, other programs' pictures at 1x and 2x"
