#!/bin/bash
# "Save" into a folder that every user may write to (sticky, like /tmp), at
# scale factors 1 and 2: another user's link there is not followed (the
# information box says so, and the file it points at keeps its contents);
# this user's own link there is followed, and stays a link. With
# QSC_KEEP_SCREENSHOTS=DIR the screen with the information box is kept there.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"
source "$(dirname "$0")/pictures.sh.inc"

if [ "$(id -u)" != 0 ]; then
    echo "note: not root, another user's link cannot be made; skipped"
    exit 0
fi
app_title="Quenvaris Screen Capture"
mkdir -m 1777 "$WORK/shared"
mkdir "$WORK/home"
echo important >"$WORK/home/important.txt"
ln -s "$WORK/home/important.txt" "$WORK/shared/shot.bmp"
chown -h 65534 "$WORK/shared/shot.bmp"
trap 'xprop -root -remove RESOURCE_MANAGER 2>/dev/null || true; set_root_picture "$WORK/black.png"
      kill $(jobs -p) 2>/dev/null || true; rm -rf "$WORK"' EXIT

for dpi in 96 192; do
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
    start_program
    click_button Capture
    wait_state mode 1
    wait_state picture "$SCREEN_W,$SCREEN_H"

    done_before=$(state commands)
    press_button SaveIt
    answer_dialog "Save As" "$WORK/shared/shot.bmp"
    wait_replace_question >/dev/null  # the name is taken, by the link
    xdotool key alt+y
    wait_message_box "$app_title" >/dev/null
    case "$(state information)" in
        "$app_title|The picture could not be saved.\\n$WORK/shared/shot.bmp was not written: it is another user's symbolic link in a shared folder, which is not followed.") ;;
        *) fail "at $dpi dpi the information box says '$(state information)'" ;;
    esac
    [ -n "${QSC_KEEP_SCREENSHOTS:-}" ] && screenshot_still "$QSC_KEEP_SCREENSHOTS/save-refused-$dpi.png"
    xdotool key Return
    wait_state commands $((done_before + 1))
    [ "$(cat "$WORK/home/important.txt")" = important ] || fail "at $dpi dpi Save overwrote the file the link points at"
    [ -z "$(ls -A "$WORK/shared" | grep -v -e '^shot.bmp$' -e '^mine-')" ] || fail "left in the shared folder: $(ls -A "$WORK/shared")"

    ln -s "$WORK/home/mine-$dpi.bmp" "$WORK/shared/mine-$dpi.bmp"
    done_before=$(state commands)
    press_button SaveIt
    answer_dialog "Save As" "$WORK/shared/mine-$dpi.bmp"
    wait_state commands $((done_before + 1))
    settle_pointer
    [ -L "$WORK/shared/mine-$dpi.bmp" ] || fail "at $dpi dpi this user's own link was replaced"
    expect_file_shows_area "$WORK/home/mine-$dpi.bmp" "0,0,$SCREEN_W,$SCREEN_H"
    stop_program
done
echo "ok: another user's link refused, this user's own link followed, at 96 and 192 dpi"
