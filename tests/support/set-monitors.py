#!/usr/bin/env python3
"""Splits the X screen into monitors, as a desk with several monitors has:
set-monitors.py WxH+X+Y [WxH+X+Y ...] defines one RandR monitor per
rectangle, the first one primary, keeps them until it is sent SIGTERM or
SIGINT, and then deletes them. (On Xvfb the xrandr tool's --setmonitor
leaves no monitor behind.) Xvfb keeps the automatic monitor of its whole
screen beside them."""
import ctypes
import re
import signal
import sys

signal.pthread_sigmask(signal.SIG_BLOCK, [signal.SIGTERM, signal.SIGINT])

x11 = ctypes.CDLL("libX11.so.6")
xrandr = ctypes.CDLL("libXrandr.so.2")


class MonitorInfo(ctypes.Structure):
    _fields_ = [("name", ctypes.c_ulong), ("primary", ctypes.c_int), ("automatic", ctypes.c_int),
                ("noutput", ctypes.c_int), ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("width", ctypes.c_int), ("height", ctypes.c_int), ("mwidth", ctypes.c_int),
                ("mheight", ctypes.c_int), ("outputs", ctypes.POINTER(ctypes.c_ulong))]


x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xrandr.XRRAllocateMonitor.argtypes = [ctypes.c_void_p, ctypes.c_int]
xrandr.XRRAllocateMonitor.restype = ctypes.POINTER(MonitorInfo)
xrandr.XRRSetMonitor.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(MonitorInfo)]
xrandr.XRRDeleteMonitor.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("set-monitors.py: cannot open the display")
root = x11.XDefaultRootWindow(display)
names = [b"QscMonitor%d" % i for i in range(8)]

for index, rectangle in enumerate(sys.argv[1:]):
    match = re.fullmatch(r"(\d+)x(\d+)\+(\d+)\+(\d+)", rectangle)
    if not match:
        sys.exit("set-monitors.py: %s is not WxH+X+Y" % rectangle)
    width, height, left, top = map(int, match.groups())
    monitor = xrandr.XRRAllocateMonitor(display, 0)
    info = monitor.contents
    info.name = x11.XInternAtom(display, names[index], 0)
    info.primary = 1 if index == 0 else 0
    info.automatic = 0
    info.x, info.y, info.width, info.height = left, top, width, height
    info.mwidth, info.mheight = width * 254 // 960, height * 254 // 960  # 96 dots per inch
    xrandr.XRRSetMonitor(display, root, monitor)
    x11.XSync(display, 0)
print("monitors set", flush=True)
signal.sigwait([signal.SIGTERM, signal.SIGINT])
for index in range(len(sys.argv) - 1):
    xrandr.XRRDeleteMonitor(display, root, x11.XInternAtom(display, names[index], 0))
x11.XSync(display, 0)
