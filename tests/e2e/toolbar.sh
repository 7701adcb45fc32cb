#!/bin/bash
# The toolbar as a newcomer meets it, at scale factors 1 and 2: the site's
# address shows as a link in the toolbar's free space, off every button, the
# buttons look the same with it as without it, and a click on it opens the
# site; at the window's minimum width the link is gone and the "»" button
# opens a menu from which "Register" and "Donate" are chosen and open their
# pages (a fake xdg-open first on PATH records them).
#
# The link needs the room right of the Donate button that a window wider than
# its first size has: at scale 2 that is wider than the shared test screen,
# so the script runs on a 1920 x 1080 screen of its own.
PRIVATE_SCREEN=1920x1080x24
source "$(dirname "$0")/private_session.sh.inc"

OPENED=$WORK/opened
mkdir -p "$WORK/bin"
cat >"$WORK/bin/xdg-open" <<SCRIPT
#!/bin/bash
printf '%s\n' "\$*" >>'$OPENED'
SCRIPT
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"
SITE=https://www.quenvaris.com

# Keeps a screenshot for a person to look at when QSC_E2E_ARTIFACTS names a folder.
save_artifact() { [ -z "${QSC_E2E_ARTIFACTS:-}" ] || cp "$1" "$QSC_E2E_ARTIFACTS/$2"; }

# Waits until the opener has been called $1 times and its last call was $2.
wait_opened() {
    for _ in $(seq "$WAIT_TRIES"); do
        [ "$(wc -l <"$OPENED" 2>/dev/null || echo 0)" -ge "$1" ] && break
        sleep 0.1
    done
    [ "$(wc -l <"$OPENED" 2>/dev/null || echo 0)" = "$1" ] && [ "$(tail -n1 "$OPENED")" = "$2" ] ||
        fail "the opener was called with: $(cat "$OPENED" 2>/dev/null), expected $1 calls ending with $2"
}

# True when rectangles "x,y,w,h" $1 and $2 share a pixel.
overlap() {
    local ax ay aw ah bx by bw bh
    IFS=, read -r ax ay aw ah <<<"$1"
    IFS=, read -r bx by bw bh <<<"$2"
    [ "$ax" -lt $((bx + bw)) ] && [ "$bx" -lt $((ax + aw)) ] && [ "$ay" -lt $((by + bh)) ] && [ "$by" -lt $((ay + ah)) ]
}

KEYS="Capture Open SaveIt help About Home Register"
# The keys of the buttons the last snapshot has no rectangle for: hidden.
hidden_keys() { for key in $KEYS; do [ -n "$(snap "button.$key")" ] || echo "$key"; done; }

# Asks for client width $1 (device pixels) for the main window and waits until
# its width has changed and it stands still (at its minimum width when $1 is
# less).
resize_main_window() {
    local width height
    read -r _ _ width height <<<"$(window_geometry "$MAIN_WINDOW")"
    xdotool windowsize "$MAIN_WINDOW" "$1" "$height"
    for _ in $(seq "$WAIT_TRIES"); do
        [ "$(window_geometry "$MAIN_WINDOW" | cut -d' ' -f3)" != "$width" ] && break
        sleep 0.1
    done
    wait_main_window_still
}

# Opens the "»" menu with the mouse and chooses its entry number $1 with the keys.
choose_more_menu() {
    # shellcheck disable=SC2046
    xdotool mousemove $(centre_of "$(snap toolbar_more)") click 1
    wait_state menu_open 1
    [ "${2:-}" ] && { screenshot_still "$WORK/$2"; save_artifact "$WORK/$2" "$2"; }
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
    wait_state menu_open 0
}

: >"$OPENED"
for dpi in 96 192; do
    what="at $dpi dpi"
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
    start_program
    # Widened to nearly the screen's width: room for the link.
    wide_width=$((dpi == 96 ? 1200 : 1840))
    resize_main_window "$wide_width"
    # The pointer rests on the workspace: no button is lit by it.
    # shellcheck disable=SC2046
    xdotool mousemove $(centre_of "$(snap workspace_global)")
    screenshot_main_window "$WORK/wide.png"
    cp "$SNAPSHOT" "$WORK/wide.state"
    save_artifact "$WORK/wide.png" "toolbar-$dpi.png"

    # --- The link: shown, off every button, drawn, and it opens the site ------
    link=$(snap site_link)
    [ -n "$link" ] || fail "$what: no site link on a window $(window_geometry "$MAIN_WINDOW" | cut -d' ' -f3) pixels wide"
    donate=$(sed -n 's/^donate=//p' "$STATE.donate")
    [ -n "$donate" ] || fail "$what: no report of the Donate button"
    for key in $KEYS; do
        rect=$(snap "button.$key")
        [ -n "$rect" ] || fail "$what: button $key is hidden on the wide toolbar"
        overlap "$link" "$rect" && fail "$what: the link $link lies over button $key at $rect"
    done
    overlap "$link" "$donate" && fail "$what: the link $link lies over the Donate button at $donate"
    # Its text shows: many pixels differ from the toolbar's background at
    # the label's corner (left of its leading space).
    IFS=, read -r lx ly lw lh <<<"$link"
    background=$(/usr/bin/convert "$WORK/wide.png" -format "%[pixel:p{$lx,$ly}]" info:)
    crop "$WORK/wide.png" "$WORK/link.png" "$link"
    /usr/bin/convert -size "${lw}x${lh}" "xc:$background" "$WORK/link-background.png"
    drawn=$(different_pixels "$WORK/link.png" "$WORK/link-background.png")
    [ "$drawn" -gt $((40 * dpi / 96)) ] || fail "$what: the link shows only $drawn pixels of text"

    # --- At the minimum width: no link, the "»" button reaches the rest ------
    resize_main_window 10
    screenshot_main_window "$WORK/narrow.png"
    save_artifact "$WORK/narrow.png" "toolbar-narrow-$dpi.png"
    [ -z "$(snap site_link)" ] || fail "$what: the link shows at the minimum width at $(snap site_link)"
    [ -n "$(snap toolbar_more)" ] || fail "$what: no » button at the minimum width"
    hidden=$(hidden_keys | tr '\n' ' ')
    case " $hidden" in *" Register "*) ;; *) fail "$what: Register shows at the minimum width ($hidden hidden)" ;; esac
    for key in $KEYS; do
        rect=$(snap "button.$key")
        [ -n "$rect" ] && overlap "$rect" "$(snap toolbar_more)" && fail "$what: button $key lies under the » button"
    done
    # Every button that shows at both widths looks the same: the link drew
    # nothing over any of them.
    for key in $KEYS; do
        narrow_rect=$(snap "button.$key")
        [ -n "$narrow_rect" ] || continue
        wide_rect=$(sed -n "s/^button.$key=//p" "$WORK/wide.state")
        [ "${wide_rect#*,*,}" = "${narrow_rect#*,*,}" ] || fail "$what: button $key changed size: $wide_rect, $narrow_rect"
        crop "$WORK/wide.png" "$WORK/button-wide.png" "$wide_rect"
        crop "$WORK/narrow.png" "$WORK/button-narrow.png" "$narrow_rect"
        [ "$(different_pixels "$WORK/button-wide.png" "$WORK/button-narrow.png")" = 0 ] ||
            fail "$what: button $key looks different beside the link"
    done

    # The link opens the site (the window made wide again first).
    resize_main_window "$wide_width"
    calls=$(wc -l <"$OPENED")
    # shellcheck disable=SC2046
    xdotool mousemove $(centre_of "$(snap site_link)") click 1
    wait_opened $((calls + 1)) "$SITE/"
    # shellcheck disable=SC2046
    xdotool mousemove $(centre_of "$(snap workspace_global)")
    resize_main_window 10

    # Register is the last hidden button in the menu, Donate follows it.
    count=$(hidden_keys | wc -l)
    calls=$(wc -l <"$OPENED")
    choose_more_menu "$count" "toolbar-more-menu-$dpi.png"
    wait_opened $((calls + 1)) "$SITE/index.php?option=com_user&task=register"
    wait_main_window_still
    choose_more_menu $((count + 1))
    wait_opened $((calls + 2)) "$SITE/index.php?option=com_content&view=article&id=48&Itemid=54"
    stop_program
    echo "ok $what: link at $link off the buttons and opening the site; hidden at the minimum ($hidden), » reaches Register and Donate"
done
