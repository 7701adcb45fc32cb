#!/bin/bash
# What a screen reader sees, read through AT-SPI (the desktop's accessibility
# bus, on a session bus of this test's own): every toolbar button as a button
# named by its caption, the capture menu's entries as menu items named
# without their access-key marks, the Open dialog as a dialog with its title,
# and the keyboard focus where Tab put it.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"
source "$(dirname "$0")/pictures.sh.inc"

# A session bus for this test alone; the accessibility bus starts on it when
# the program first asks for it. Killed with the test's other jobs.
dbus-daemon --session --nofork --print-address=3 3>"$WORK/bus" 2>/dev/null &
for _ in $(seq "$WAIT_TRIES"); do [ -s "$WORK/bus" ] && break; sleep 0.1; done
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/bus")
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Reads the tree into $WORK/tree: "role|name|states" a line. Fails while the
# program is not on the accessibility bus yet (it joins once the bus, started
# on its first request, answers).
read_tree() {
    /usr/bin/python3 "$(dirname "$0")/accessible_tree.py" QuenvarisScreenCapture >"$WORK/tree" 2>"$WORK/tree.err"
}
# Waits until the tree has a line matching the extended regular expression $1
# ("role|name|states"; the program publishes new windows a moment after they
# show).
expect_line() {
    for _ in $(seq "$WAIT_TRIES"); do
        read_tree && grep -qE -- "^$1\$" "$WORK/tree" && return 0
        sleep 0.1
    done
    fail "a screen reader does not see '$1'; it sees: $(tr '\n' ';' <"$WORK/tree") $(cat "$WORK/tree.err")"
}
# Waits until the tree shows "role|name" (exactly, whatever its states).
expect_seen() { expect_line "$(printf '%s' "$1" | sed 's/[][\.*^$+?(){}|/]/\\&/g')\|[^|]*"; }

start_program

# --- The toolbar --------------------------------------------------------------
for caption in "Capture Image" "View Image" "Save" "Help" "About" "Home" "Register"; do
    expect_seen "push button|$caption"
done
# The self-drawn Donate button is a push button named by its caption too.
expect_seen "push button|Donate"
# No unnamed button: every control a reader lands on says what it is.
if cut -d'|' -f1,2 "$WORK/tree" | grep -E '^(push button|toggle button|menu item|check box)\|$'; then
    fail "unnamed controls: $(cut -d'|' -f1,2 "$WORK/tree" | grep -E '\|$' | tr '\n' ';')"
fi

# --- The capture menu, opened from the keyboard ------------------------------
# Tab moves the focus onto the toolbar's first button; the reader says so.
xdotool key Tab
expect_line 'push button\|Capture Image\|(.*,)?focused(,.*)?'
xdotool key F4
wait_state menu_open 1
for item in "Desktop" "Active Window" "Rectangular Area"; do
    expect_seen "menu item|$item"
done
xdotool key Escape
wait_state menu_open 0

# --- A dialog: View Image's Open dialog ------------------------------------------
xdotool key ctrl+o
wait_dialog "Open" >/dev/null
expect_seen "dialog|Open"
xdotool key Escape
stop_program
echo "ok: a screen reader sees the toolbar's buttons, the capture menu's entries, the Open dialog and the focus"
