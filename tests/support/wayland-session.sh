#!/bin/bash
# Starts or stops a private Wayland session for the tests: a headless sway
# (pixman renderer, no GPU, no input devices) showing a known background
# through swaybg, a private D-Bus session bus, pipewire, xdg-desktop-portal
# and its wlroots backend. Writes DIR/env with the variables a client needs
# (WAYLAND_DISPLAY, DBUS_SESSION_BUS_ADDRESS, XDG_RUNTIME_DIR, ...) and
# DIR/background.png, the picture the output shows pixel for pixel at scale 1,
# and DIR/shown.png, what the output shows (grim's picture of it) at any scale.
#
#   wayland-session.sh start DIR --stand-in PATH [--size WxH] [--scale N]
#   wayland-session.sh stop DIR
#   wayland-session.sh portal-stop DIR     (stops xdg-desktop-portal only)
#   wayland-session.sh portal-start DIR    (starts it again)
#   wayland-session.sh portal-freeze DIR   (stops the portal's process, as a hung one: SIGSTOP)
#   wayland-session.sh portal-thaw DIR     (lets it go on: SIGCONT)
#   wayland-session.sh settle DIR          (waits until the output shows DIR/shown.png again)
#
# settle is for a test that starts right after another test's windows
# closed: sway may go on showing a window that a client unmapped, or that
# went with its client, for up to 200 ms while it waits for clients to answer
# an arrangement; a picture taken meanwhile still holds that window.
#
# --size is the output's size in device pixels; --scale its scale factor.
#
# PATH is the qsc-stand-in-portal program: xdg-desktop-portal offers its
# Screenshot interface only when some backend implements the Access dialog,
# which the wlroots backend does not (on a real sway desktop the GTK backend
# does); the stand-in answers that dialog "Allow".
#
# sway refuses to run as root, so it runs as nobody in a folder of its own
# under /tmp (reachable whatever the build folder's permissions); root
# clients still connect to its socket. Everything else runs as the caller.
set -u
action=$1
dir=$(realpath -m "$2")
shift 2

nobody_uid=65534
nobody_gid=65534

stop_pids() {
    local file=$1
    [ -f "$file" ] || return 0
    while read -r pid; do kill "$pid" 2>/dev/null; done <"$file"
    for _ in $(seq 20); do
        local alive=0
        while read -r pid; do kill -0 "$pid" 2>/dev/null && alive=1; done <"$file"
        [ $alive = 0 ] && break
        sleep 0.05
    done
    while read -r pid; do kill -9 "$pid" 2>/dev/null; done <"$file"
    rm -f "$file"
}

stop_session() {
    stop_pids "$dir/portal.pid"
    stop_pids "$dir/pids"
    if [ -f "$dir/compositor-dir" ]; then
        rm -rf "$(cat "$dir/compositor-dir")"
    fi
    rm -rf "$dir"
}

load_env() {
    set -a
    # shellcheck disable=SC1091
    . "$dir/env"
    set +a
}

bus_has_name() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# Starts xdg-desktop-portal and waits until it offers the Screenshot interface.
start_portal() {
    XDG_DESKTOP_PORTAL_DIR=$dir/portals setsid /usr/libexec/xdg-desktop-portal -r \
        >>"$dir/portal.log" 2>&1 </dev/null &
    echo $! >"$dir/portal.pid"
    for _ in $(seq 200); do
        dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop \
            /org/freedesktop/portal/desktop org.freedesktop.DBus.Properties.Get \
            string:org.freedesktop.portal.Screenshot string:version >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "xdg-desktop-portal offers no Screenshot interface:" >&2
    cat "$dir/portal.log" >&2
    return 1
}

settle() {
    for _ in $(seq 100); do
        if grim "$dir/now.png" 2>/dev/null &&
            [ "$(/usr/bin/compare -metric AE "$dir/now.png" "$dir/shown.png" null: 2>&1)" = 0 ]; then
            rm -f "$dir/now.png"
            return 0
        fi
        sleep 0.05
    done
    echo "the output still shows more than the background (see $dir/now.png)" >&2
    return 1
}

case "$action" in
    stop) stop_session; exit 0 ;;
    portal-stop) load_env; stop_pids "$dir/portal.pid"; exit 0 ;;
    portal-start) load_env; start_portal; exit $? ;;
    portal-freeze) kill -STOP "$(cat "$dir/portal.pid")"; exit $? ;;
    portal-thaw) kill -CONT "$(cat "$dir/portal.pid")"; exit $? ;;
    settle) load_env; settle; exit $? ;;
    start) ;;
    *) echo "unknown action $action" >&2; exit 2 ;;
esac

size=1280x800
scale=1
stand_in=""
while [ $# -gt 0 ]; do
    case $1 in
        --size) size=$2; shift ;;
        --scale) scale=$2; shift ;;
        --stand-in) stand_in=$2; shift ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
if [ -z "$stand_in" ] || [ ! -x "$stand_in" ]; then
    echo "wayland-session.sh: --stand-in must name the qsc-stand-in-portal program" >&2
    exit 2
fi
for program in sway swaybg pipewire dbus-daemon dbus-update-activation-environment setpriv /usr/bin/convert; do
    if ! command -v "$program" >/dev/null; then
        echo "wayland-session.sh: $program is missing (make deps installs it)" >&2
        exit 1
    fi
done
for program in /usr/libexec/xdg-desktop-portal /usr/libexec/xdg-desktop-portal-wlr; do
    if [ ! -x "$program" ]; then
        echo "wayland-session.sh: $program is missing (make deps installs it)" >&2
        exit 1
    fi
done

stop_session
mkdir -p "$dir/runtime" "$dir/portals"
chmod 700 "$dir/runtime"
: >"$dir/pids"

# The compositor's side, owned by nobody: its runtime folder (socket), its
# configuration and the background picture.
compositor=$(mktemp -d /tmp/qsc-wayland.XXXXXX)
echo "$compositor" >"$dir/compositor-dir"
mkdir "$compositor/runtime"
width=${size%x*}
height=${size#*x}
# A background with structure in both directions and 8 bits per channel, so
# any shift, scaling or colour change shows: a vertical gradient with two
# coloured blocks near opposite corners.
/usr/bin/convert -size "${size}" gradient:'#203050-#d0a040' \
    -fill '#ff2000' -draw "rectangle 16,24 $((16 + width / 8)),$((24 + height / 10))" \
    -fill '#10e060' -draw "rectangle $((width - 40 - width / 6)),$((height - 30 - height / 7)) $((width - 40)),$((height - 30))" \
    -depth 8 -type TrueColor "PNG24:$compositor/background.png"
cp "$compositor/background.png" "$dir/background.png"
cat >"$compositor/sway.conf" <<CONF
xwayland disable
default_border none
output HEADLESS-1 resolution ${size} position 0,0 scale ${scale} bg $compositor/background.png center #000000
CONF
chown -R $nobody_uid:$nobody_gid "$compositor"
chmod 755 "$compositor"
chmod 700 "$compositor/runtime"

setsid setpriv --reuid=$nobody_uid --regid=$nobody_gid --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$compositor" XDG_RUNTIME_DIR="$compositor/runtime" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 \
    sway -c "$compositor/sway.conf" >"$dir/sway.log" 2>&1 </dev/null &
echo $! >>"$dir/pids"
socket=""
for _ in $(seq 200); do
    socket=$(find "$compositor/runtime" -maxdepth 1 -type s -name 'wayland-*' 2>/dev/null | head -n1)
    [ -n "$socket" ] && break
    sleep 0.05
done
if [ -z "$socket" ]; then
    echo "sway did not start:" >&2
    cat "$dir/sway.log" >&2
    stop_session
    exit 1
fi

export WAYLAND_DISPLAY=$socket
export XDG_RUNTIME_DIR=$dir/runtime
export XDG_CURRENT_DESKTOP=sway
export XDG_SESSION_TYPE=wayland
export XDG_DESKTOP_PORTAL_DIR=$dir/portals
export HOME=$dir/runtime
unset DISPLAY

# The private session bus; services it may start live in DIR/services.
mkdir -p "$dir/services"
cp /usr/share/dbus-1/services/org.freedesktop.impl.portal.PermissionStore.service "$dir/services/" 2>/dev/null
cat >"$dir/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$dir/runtime/bus</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$dir/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
bus_pid=$(dbus-daemon --config-file="$dir/bus.conf" --fork --print-pid=1 </dev/null 2>"$dir/bus.log")
if [ -z "$bus_pid" ]; then
    echo "dbus-daemon did not start:" >&2
    cat "$dir/bus.log" >&2
    stop_session
    exit 1
fi
echo "$bus_pid" >>"$dir/pids"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/runtime/bus
dbus-update-activation-environment WAYLAND_DISPLAY XDG_RUNTIME_DIR XDG_CURRENT_DESKTOP \
    XDG_SESSION_TYPE XDG_DESKTOP_PORTAL_DIR HOME PATH

cat >"$dir/env" <<ENV
WAYLAND_DISPLAY=$WAYLAND_DISPLAY
XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR
XDG_CURRENT_DESKTOP=sway
XDG_SESSION_TYPE=wayland
DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS
HOME=$HOME
DISPLAY=
QSC_WAYLAND_BACKGROUND=$dir/background.png
QSC_WAYLAND_SHOWN=$dir/shown.png
QSC_WAYLAND_SIZE=$size
QSC_WAYLAND_SCALE=$scale
QSC_WAYLAND_DIR=$dir
ENV

setsid pipewire >"$dir/pipewire.log" 2>&1 </dev/null &
echo $! >>"$dir/pids"
for _ in $(seq 100); do
    [ -S "$dir/runtime/pipewire-0" ] && break
    sleep 0.05
done

setsid "$stand_in" access >"$dir/access.log" 2>&1 </dev/null &
echo $! >>"$dir/pids"
printf '[portal]\nDBusName=org.freedesktop.impl.portal.desktop.qsc\nInterfaces=org.freedesktop.impl.portal.Access;\nUseIn=sway;\n' \
    >"$dir/portals/qsc-access.portal"
cp /usr/share/xdg-desktop-portal/portals/wlr.portal "$dir/portals/"

setsid /usr/libexec/xdg-desktop-portal-wlr >"$dir/portal-wlr.log" 2>&1 </dev/null &
echo $! >>"$dir/pids"
for _ in $(seq 200); do
    bus_has_name org.freedesktop.impl.portal.desktop.wlr && bus_has_name org.freedesktop.impl.portal.desktop.qsc && break
    sleep 0.05
done

start_portal || { stop_session; exit 1; }

# The output shows the background once swaybg has drawn it: at scale 1 the
# picture itself, pixel for pixel; at other scales swaybg draws it scaled, and
# what it shows is taken once two pictures of the output in a row agree and
# show more than one colour. DIR/shown.png keeps what the output shows.
shown=0
for _ in $(seq 400); do
    if grim "$dir/shown.png" 2>/dev/null; then
        if [ "$scale" = 1 ]; then
            [ "$(/usr/bin/compare -metric AE "$dir/shown.png" "$dir/background.png" null: 2>&1)" = 0 ] && shown=1
        elif grim "$dir/again.png" 2>/dev/null &&
            [ "$(/usr/bin/compare -metric AE "$dir/shown.png" "$dir/again.png" null: 2>&1)" = 0 ] &&
            [ "$(/usr/bin/identify -format %k "$dir/shown.png")" -gt 1 ]; then
            shown=1
        fi
    fi
    [ $shown = 1 ] && break
    sleep 0.05
done
rm -f "$dir/again.png"
if [ $shown = 0 ]; then
    echo "the output never showed the background:" >&2
    cat "$dir/sway.log" >&2
    stop_session
    exit 1
fi
echo "Wayland session on $WAYLAND_DISPLAY ($size at scale $scale), bus $DBUS_SESSION_BUS_ADDRESS"
