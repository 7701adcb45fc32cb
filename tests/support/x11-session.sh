#!/bin/bash
# Starts or stops a private X11 session for the tests: Xvfb on a free display
# number (chosen by Xvfb itself through -displayfd), openbox as the window
# manager and a PulseAudio server with a null sink. Writes DIR/env with the
# variables a test needs (DISPLAY, XDG_RUNTIME_DIR, PULSE_SERVER, ...).
#
#   x11-session.sh start DIR [--screen WxHxD] [--no-wm] [--stock-wm-config] [--no-sound]
#   x11-session.sh stop DIR
set -u
action=$1
dir=$2
shift 2

stop_session() {
    if [ -f "$dir/pids" ]; then
        while read -r pid; do kill "$pid" 2>/dev/null; done <"$dir/pids"
        sleep 0.2
        while read -r pid; do kill -9 "$pid" 2>/dev/null; done <"$dir/pids"
    fi
    rm -rf "$dir"
}

if [ "$action" = stop ]; then
    stop_session
    exit 0
fi

screen=1280x800x24
wm=1
stock_wm_config=0
sound=1
while [ $# -gt 0 ]; do
    case $1 in
        --screen) screen=$2; shift ;;
        --no-wm) wm=0 ;;
        --stock-wm-config) stock_wm_config=1 ;;
        --no-sound) sound=0 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
done

stop_session
mkdir -p "$dir/runtime"
chmod 700 "$dir/runtime"
: >"$dir/pids"

# Xvfb writes the display number it picked to the given descriptor. Without
# -noreset the server starts itself anew each time its last client goes (the
# probe below, or the last test's program where no window manager runs); a
# client that connects meanwhile is refused, which a busy machine showed as
# openbox failing to open the display right after the probe succeeded.
exec 3>"$dir/display"
setsid Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset -ac +extension MIT-SHM \
    >"$dir/xvfb.log" 2>&1 </dev/null &
echo $! >>"$dir/pids"
exec 3>&-
for _ in $(seq 600); do
    [ -s "$dir/display" ] && break
    sleep 0.05
done
if [ ! -s "$dir/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi
display=":$(head -n1 "$dir/display")"
export DISPLAY=$display
export XDG_RUNTIME_DIR=$dir/runtime
xvfb_pid=$(head -n1 "$dir/pids")

# The server takes clients once a client's connection succeeds: a window
# manager started before that fails at once ("Failed to open the display"),
# which a busy machine showed now and then. A server that has gone fails the
# session with its own log.
for _ in $(seq 600); do
    xprop -root -len 0 _NET_SUPPORTED >/dev/null 2>&1 && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
done
if ! xprop -root -len 0 _NET_SUPPORTED >/dev/null 2>&1; then
    echo "Xvfb on $display takes no clients (running: $(kill -0 "$xvfb_pid" 2>/dev/null && echo yes || echo no)):" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi

if [ $wm = 1 ]; then
    # openbox's own configuration, less its global Print and Alt+Print keys
    # (they start another screenshot tool): in a desktop the user binds them,
    # and the tests press them on the program's window. With
    # --stock-wm-config it runs the distribution's file unchanged, as a fresh
    # desktop has it, Print and Alt+Print bound to that tool included.
    # openbox changes to its home folder at start, and the programs its
    # bindings start run there: its home is DIR/wm, so whatever they write
    # stays in the session's folder, where a test can look for it.
    mkdir -p "$dir/wm"
    if [ $stock_wm_config = 1 ]; then
        cp /etc/xdg/openbox/rc.xml "$dir/openbox-rc.xml"
    else
        sed -e '/<keybind key="Print">/,/<\/keybind>/d' -e '/<keybind key="A-Print">/,/<\/keybind>/d' \
            /etc/xdg/openbox/rc.xml >"$dir/openbox-rc.xml"
    fi
    HOME=$dir/wm setsid openbox --sm-disable --config-file "$dir/openbox-rc.xml" \
        >"$dir/openbox.log" 2>&1 </dev/null &
    echo $! >>"$dir/pids"
    # openbox is ready once it owns the window-manager selection (it can
    # take seconds on a busy machine); without it every test would fail
    # for another reason, so the session does not start.
    for _ in $(seq 600); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        echo "openbox did not start:" >&2
        cat "$dir/openbox.log" "$dir/xvfb.log" >&2
        exit 1
    fi
fi

pulse_server=""
if [ $sound = 1 ] && command -v pulseaudio >/dev/null; then
    HOME=$dir/runtime pulseaudio --daemonize=yes --exit-idle-time=-1 -n --use-pid-file=yes \
        --load=module-native-protocol-unix \
        --load="module-null-sink sink_name=nullsink" \
        --load="module-always-sink" >"$dir/pulse.log" 2>&1 </dev/null
    for _ in $(seq 600); do
        [ -S "$dir/runtime/pulse/native" ] && break
        sleep 0.05
    done
    if [ -f "$dir/runtime/pulse/pid" ]; then
        cat "$dir/runtime/pulse/pid" >>"$dir/pids"
        pulse_server="unix:$dir/runtime/pulse/native"
    fi
    PULSE_SERVER=$pulse_server pactl set-default-sink nullsink >/dev/null 2>&1
fi

# An X11 session, whatever desktop the tests were started from: the program
# reads the screen through the portal on a Wayland one.
cat >"$dir/env" <<ENV
DISPLAY=$display
XDG_SESSION_TYPE=x11
WAYLAND_DISPLAY=
XDG_RUNTIME_DIR=$dir/runtime
PULSE_SERVER=$pulse_server
HOME=$dir/runtime
ENV
echo "X11 session on $display (sound: ${pulse_server:-none})"
