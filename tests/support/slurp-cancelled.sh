#!/bin/sh
# slurp as the Wayland test sessions give it to the portal's wlroots backend
# (tests/support/wayland-session.sh): the user cancels the selection at once,
# as with Escape, since a headless session has no pointer to drag a
# rectangle with. Like slurp then, it prints no geometry and fails; the
# backend's `grim -g "$(slurp)"` then refuses the empty geometry and the
# backend answers that the request ended, just as on a machine without slurp.
echo "selection cancelled" >&2
exit 1
