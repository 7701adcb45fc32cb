#!/usr/bin/env python3
"""Shows a known mouse cursor everywhere on the X screen, as the tests of
--pointer need: cursor-window.py maps an override-redirect InputOnly window
over the whole screen (it has no pixels, so the screen shows through it)
whose cursor is this 16 x 16 ARGB picture, hot spot at (3, 5):

  columns 0-7   rows 0-7 opaque red, rows 8-15 opaque blue
  columns 8-11  black at half alpha (0x80, premultiplied: 0x80000000)
  columns 12-15 transparent

It prints "cursor shown" once the window is mapped, keeps it until it is
sent SIGTERM or SIGINT, and then takes it away. (A cursor set on the root
window, as by xsetroot, does not show on the test session's Xvfb once
openbox has set its own: the server keeps showing openbox's.)"""
import ctypes
import signal
import sys

signal.pthread_sigmask(signal.SIG_BLOCK, [signal.SIGTERM, signal.SIGINT])

x11 = ctypes.CDLL("libX11.so.6")
xcursor = ctypes.CDLL("libXcursor.so.1")

WIDTH = HEIGHT = 16
HOT_X, HOT_Y = 3, 5


def pixel(column, row):
    if column < 8:
        return 0xFFFF0000 if row < 8 else 0xFF0000FF
    if column < 12:
        return 0x80000000
    return 0


class XcursorImage(ctypes.Structure):
    _fields_ = [("version", ctypes.c_uint), ("size", ctypes.c_uint), ("width", ctypes.c_uint),
                ("height", ctypes.c_uint), ("xhot", ctypes.c_uint), ("yhot", ctypes.c_uint),
                ("delay", ctypes.c_uint), ("pixels", ctypes.POINTER(ctypes.c_uint))]


class SetWindowAttributes(ctypes.Structure):
    _fields_ = [("background_pixmap", ctypes.c_ulong), ("background_pixel", ctypes.c_ulong),
                ("border_pixmap", ctypes.c_ulong), ("border_pixel", ctypes.c_ulong),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("cursor", ctypes.c_ulong)]


x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCreateWindow.restype = ctypes.c_ulong
x11.XCreateWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_int, ctypes.c_uint, ctypes.c_void_p,
                              ctypes.c_ulong, ctypes.POINTER(SetWindowAttributes)]
x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xcursor.XcursorImageCreate.argtypes = [ctypes.c_int, ctypes.c_int]
xcursor.XcursorImageCreate.restype = ctypes.POINTER(XcursorImage)
xcursor.XcursorImageLoadCursor.argtypes = [ctypes.c_void_p, ctypes.POINTER(XcursorImage)]
xcursor.XcursorImageLoadCursor.restype = ctypes.c_ulong

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cursor-window.py: cannot open the display")
image = xcursor.XcursorImageCreate(WIDTH, HEIGHT)
image.contents.xhot, image.contents.yhot = HOT_X, HOT_Y
for row in range(HEIGHT):
    for column in range(WIDTH):
        image.contents.pixels[row * WIDTH + column] = pixel(column, row)
cursor = xcursor.XcursorImageLoadCursor(display, image)

CW_OVERRIDE_REDIRECT, CW_CURSOR, INPUT_ONLY = 1 << 9, 1 << 14, 2
attributes = SetWindowAttributes(override_redirect=1, cursor=cursor)
screen = x11.XDefaultScreen(display)
window = x11.XCreateWindow(display, x11.XDefaultRootWindow(display), 0, 0, x11.XDisplayWidth(display, screen),
                           x11.XDisplayHeight(display, screen), 0, 0, INPUT_ONLY, None,
                           CW_OVERRIDE_REDIRECT | CW_CURSOR, ctypes.byref(attributes))
x11.XMapWindow(display, window)
x11.XSync(display, 0)
print("cursor shown", flush=True)
signal.sigwait([signal.SIGTERM, signal.SIGINT])
x11.XDestroyWindow(display, window)
x11.XSync(display, 0)
