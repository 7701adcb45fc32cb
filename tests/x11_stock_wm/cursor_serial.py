#!/usr/bin/env python3
"""Prints the serial number of the mouse cursor the X server shows now
(XFixes): each cursor has its own, whether or not a theme named it. A
program that grabs the pointer with a cursor of its own shows it from the
grab on: a test waits for the number to change to know that the grab has
begun, without grabbing the pointer itself (which would take it from that
program)."""
import ctypes
import sys


class CursorImage(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_short),
        ("y", ctypes.c_short),
        ("width", ctypes.c_ushort),
        ("height", ctypes.c_ushort),
        ("xhot", ctypes.c_ushort),
        ("yhot", ctypes.c_ushort),
        ("cursor_serial", ctypes.c_ulong),
        ("pixels", ctypes.c_void_p),
        ("atom", ctypes.c_ulong),
        ("name", ctypes.c_char_p),
    ]


x11 = ctypes.CDLL("libX11.so.6")
xfixes = ctypes.CDLL("libXfixes.so.3")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cursor_serial.py: cannot open the display")
image = xfixes.XFixesGetCursorImage(display)
if not image:
    sys.exit("cursor_serial.py: the X server gave no cursor")
print(image.contents.cursor_serial)
x11.XFree(image)
x11.XCloseDisplay(display)
