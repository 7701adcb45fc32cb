#!/usr/bin/python3
"""Prints what a screen reader sees of one program through AT-SPI: a line
"role|name|states" for every object of the application whose name is
argv[1] that is showing on the screen, states being the ones a reader
announces (focused, checked, pressed, enabled)."""
import sys

import pyatspi

ANNOUNCED = [
    (pyatspi.STATE_FOCUSED, "focused"),
    (pyatspi.STATE_CHECKED, "checked"),
    (pyatspi.STATE_PRESSED, "pressed"),
    (pyatspi.STATE_ENABLED, "enabled"),
]


def walk(accessible, out):
    try:
        states = accessible.getState()
        if states.contains(pyatspi.STATE_SHOWING):
            said = ",".join(name for state, name in ANNOUNCED if states.contains(state))
            out.append(f"{accessible.getRoleName()}|{accessible.name}|{said}")
        for i in range(accessible.childCount):
            child = accessible.getChildAtIndex(i)
            if child is not None:
                walk(child, out)
    except Exception as error:  # an object that went away while being read
        print(f"# skipped: {error}", file=sys.stderr)


def main():
    wanted = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == wanted:
            out = []
            walk(app, out)
            print("\n".join(out))
            return 0
    names = [desktop.getChildAtIndex(i).name for i in range(desktop.childCount)]
    print(f"no application named {wanted} on the accessibility bus (there are: {names})", file=sys.stderr)
    return 1


sys.exit(main())
