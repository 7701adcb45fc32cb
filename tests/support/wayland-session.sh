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
#   wayland-session.sh run DIR COMMAND [ARG...]  (runs COMMAND in the session's view of /tmp)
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
# The session's own /tmp. The wlroots backend saves every screenshot as
# /tmp/out.png, one name for the whole machine, and hands the client a
# file:///tmp/out.png to read and remove: two sessions at once (two test
# runs, or a desktop beside the tests) would take each other's pictures. So
# every process of the session and every test client of it runs in a mount
# namespace of the session's, whose /tmp is an empty tmpfs that goes with the
# namespace. A process in the namespace (DIR/namespace.pid, the process that
# holds it) keeps it; test clients enter it through "run" (test-wayland does
# that by itself). Folders of the machine's /tmp that the session needs (its
# build and source trees when they lie there) are mounted back at their own
# paths. As root the namespace is a mount namespace alone; another user gets
# it in a user namespace of its own, in which they act as root.
#
# sway refuses to run as root, so it runs as nobody (uid 65534), its files in
# /tmp/compositor of the session's /tmp, which nobody reaches whatever the
# build folder's permissions; root clients still connect to its socket.
# Everything else runs as the caller (in a user namespace: as its root).
#
# The wlroots backend starts programs of its own: grim for a screenshot,
# `grim -g "$(slurp)"` through /bin/sh for an interactive one (the
# program's "Active Window"), and choosers and hooks for a screen cast that
# its configuration names. It runs with its own configuration file (no
# chooser, no hooks; neither the user's nor the system's configuration is
# read) and a PATH of one folder that holds only grim and
# tests/support/slurp-cancelled.sh as slurp: the selection is cancelled at
# once, as by Escape, since this session has no pointer to drag with, so an
# interactive screenshot ends unanswered ("No window was chosen") at once
# instead of waiting for a drag, whether or not the machine has slurp.
set -u
action=$1
dir=$(realpath -m "$2")
shift 2
self=$(realpath "$0")
source_root=$(realpath "$(dirname "$self")/../..")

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

# The session's /tmp is a tmpfs of its namespace, not a folder below DIR, so
# removing DIR never reaches into a mounted folder, from inside or outside.
stop_session() {
    stop_pids "$dir/portal.pid"
    stop_pids "$dir/pids"
    rm -rf "$dir"
}

load_env() {
    set -a
    # shellcheck disable=SC1091
    . "$dir/env"
    set +a
}

# Starts the process that holds the session's mount namespace (its pid in
# DIR/namespace.pid and DIR/pids) and waits until its /tmp is in place: an
# empty tmpfs, with the machine's /tmp/NAME mounted back for each folder NAME
# there that holds DIR, the source tree or the stand-in portal. The
# machine's /tmp stays reachable through descriptor 3 while the tmpfs covers
# it (--no-canonicalize keeps mount from resolving that path to the new /tmp).
start_namespace() {
    local kept=() path top holder
    for path in "$dir" "$source_root" "$stand_in"; do
        case $path in
            /tmp/?*)
                top=${path#/tmp/}
                kept+=("${top%%/*}")
                ;;
        esac
    done
    local unshare=(unshare --mount --propagation private) kind=mount
    if [ "$(id -u)" != 0 ]; then
        unshare=(unshare --user --map-root-user --mount --propagation private)
        kind=user
    fi
    echo "$kind" >"$dir/namespace.kind"
    # shellcheck disable=SC2016
    setsid "${unshare[@]}" bash -c 'set -e
        dir=$1
        shift
        exec 3</tmp
        mount -t tmpfs -o mode=1777,nosuid,nodev qsc-wayland-tmp /tmp
        for top in "$@"; do
            mkdir -p "/tmp/$top"
            mountpoint -q "/tmp/$top" ||
                mount --no-canonicalize --rbind "/proc/self/fd/3/$top" "/tmp/$top"
        done
        exec 3<&-
        : >"$dir/namespace-ready"
        exec sleep infinity' _ "$dir" "${kept[@]}" >"$dir/namespace.log" 2>&1 </dev/null &
    holder=$!
    echo "$holder" >>"$dir/pids"
    for _ in $(seq 200); do
        if [ -e "$dir/namespace-ready" ]; then
            echo "$holder" >"$dir/namespace.pid"
            return 0
        fi
        kill -0 "$holder" 2>/dev/null || break
        sleep 0.05
    done
    echo "wayland-session.sh: the session's own /tmp could not be set up (a mount namespace;" \
        "as another user than root, in a user namespace, which this machine must allow):" >&2
    cat "$dir/namespace.log" >&2
    # unshare makes the namespace's mounts private from / down, which a
    # chroot into a plain folder refuses: there / is no mount of its own.
    mountpoint -q / || echo "wayland-session.sh: / is not a mount point; a chroot needs its root" \
        "mounted on itself first (mount --bind ROOT ROOT)" >&2
    return 1
}

# Sets entry to the command that runs a program in the session's namespace,
# in the folder $1; empty when this process is in it already.
set_entry() {
    local folder=$1 holder
    entry=()
    if ! holder=$(cat "$dir/namespace.pid" 2>/dev/null); then
        echo "wayland-session.sh: no Wayland session in $dir" >&2
        return 1
    fi
    [ "$(readlink /proc/self/ns/mnt)" = "$(readlink "/proc/$holder/ns/mnt")" ] && return 0
    # Entering a mount namespace sets the root to the namespace's own; the
    # holder's root keeps a caller in a chroot inside it (elsewhere it is /).
    entry=(nsenter --mount="/proc/$holder/ns/mnt" --root="/proc/$holder/root" --wd="$folder")
    if [ "$(readlink /proc/self/ns/user)" != "$(readlink "/proc/$holder/ns/user")" ]; then
        # The caller's uid is root there already; it may not drop its groups.
        entry=(nsenter --user="/proc/$holder/ns/user" --mount="/proc/$holder/ns/mnt" --preserve-credentials
            --root="/proc/$holder/root" --wd="$folder")
    fi
}

# Runs the rest of this action in the session's namespace.
enter_session() {
    set_entry "$dir" || exit 1
    [ ${#entry[@]} = 0 ] || exec "${entry[@]}" "$self" "$action" "$dir"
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
    run)
        set_entry "$PWD" || exit 1
        exec "${entry[@]}" "$@"
        ;;
    portal-stop) enter_session; load_env; stop_pids "$dir/portal.pid"; exit 0 ;;
    portal-start) enter_session; load_env; start_portal; exit $? ;;
    portal-freeze) kill -STOP "$(cat "$dir/portal.pid")"; exit $? ;;
    portal-thaw) kill -CONT "$(cat "$dir/portal.pid")"; exit $? ;;
    settle) enter_session; load_env; settle; exit $? ;;
    start | start-in-namespace) ;;
    *) echo "unknown action $action" >&2; exit 2 ;;
esac

size=1280x800
scale=1
stand_in=""
while [ $# -gt 0 ]; do
    case $1 in
        --size) size=$2; shift ;;
        --scale) scale=$2; shift ;;
        --stand-in) stand_in=$(realpath -m "$2"); shift ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
done

if [ "$action" = start ]; then
    if [ -z "$stand_in" ] || [ ! -x "$stand_in" ]; then
        echo "wayland-session.sh: --stand-in must name the qsc-stand-in-portal program" >&2
        exit 2
    fi
    for program in sway swaybg grim pipewire dbus-daemon dbus-update-activation-environment setpriv \
        unshare nsenter /usr/bin/convert; do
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
    mkdir -p "$dir"
    : >"$dir/pids"
    start_namespace || { stop_session; exit 1; }
    set_entry "$dir" || { stop_session; exit 1; }
    exec "${entry[@]}" "$self" start-in-namespace "$dir" --size "$size" --scale "$scale" --stand-in "$stand_in"
fi

# From here on in the session's namespace, with its own /tmp.
fail() {
    echo "$@" >&2
    stop_session
    exit 1
}
# As root (uid 0 of the machine, which has uid 65534) sway runs as nobody
# through setpriv; in a user namespace, where the caller's uid is the only
# one there is, as nobody of a user namespace inside it, in which that uid
# is 65534 (the same user to the machine, and not root to sway).
if [ "$(cat "$dir/namespace.kind")" = mount ]; then
    as_nobody=(setpriv --reuid="$nobody_uid" --regid="$nobody_gid" --clear-groups)
else
    as_nobody=(unshare --user --map-user="$nobody_uid" --map-group="$nobody_gid")
fi

mkdir -p "$dir/runtime" "$dir/portals" "$dir/config"
chmod 700 "$dir/runtime"

# The compositor's side, owned by nobody: its runtime folder (socket), its
# configuration and the background picture.
compositor=/tmp/compositor
mkdir -p "$compositor/runtime"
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
if [ "${as_nobody[0]}" = setpriv ]; then
    chown -R $nobody_uid:$nobody_gid "$compositor"
fi
chmod 755 "$compositor"
chmod 700 "$compositor/runtime"

setsid "${as_nobody[@]}" \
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
[ -n "$socket" ] || fail "sway did not start: $(cat "$dir/sway.log")"

export WAYLAND_DISPLAY=$socket
export XDG_RUNTIME_DIR=$dir/runtime
export XDG_CURRENT_DESKTOP=sway
export XDG_SESSION_TYPE=wayland
export XDG_DESKTOP_PORTAL_DIR=$dir/portals
export HOME=$dir/runtime
export XDG_CONFIG_HOME=$dir/config
export TMPDIR=/tmp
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
[ -n "$bus_pid" ] || fail "dbus-daemon did not start: $(cat "$dir/bus.log")"
echo "$bus_pid" >>"$dir/pids"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/runtime/bus
dbus-update-activation-environment WAYLAND_DISPLAY XDG_RUNTIME_DIR XDG_CURRENT_DESKTOP \
    XDG_SESSION_TYPE XDG_DESKTOP_PORTAL_DIR HOME XDG_CONFIG_HOME TMPDIR PATH

cat >"$dir/env" <<ENV
WAYLAND_DISPLAY=$WAYLAND_DISPLAY
XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR
XDG_CURRENT_DESKTOP=sway
XDG_SESSION_TYPE=wayland
DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS
HOME=$HOME
XDG_CONFIG_HOME=$XDG_CONFIG_HOME
TMPDIR=/tmp
DISPLAY=
QSC_WAYLAND_BACKGROUND=$dir/background.png
QSC_WAYLAND_SHOWN=$dir/shown.png
QSC_WAYLAND_SIZE=$size
QSC_WAYLAND_SCALE=$scale
QSC_WAYLAND_DIR=$dir
QSC_WAYLAND_NAMESPACE=/proc/$(cat "$dir/namespace.pid")/ns/mnt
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

# The wlroots backend and every program it may start (see the top).
mkdir -p "$dir/portal-programs"
ln -s "$(command -v grim)" "$dir/portal-programs/grim"
ln -s "$source_root/tests/support/slurp-cancelled.sh" "$dir/portal-programs/slurp"
printf '[screencast]\nchooser_type=none\n' >"$dir/portal-wlr.conf"
setsid env PATH="$dir/portal-programs" /usr/libexec/xdg-desktop-portal-wlr -c "$dir/portal-wlr.conf" \
    >"$dir/portal-wlr.log" 2>&1 </dev/null &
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
[ $shown = 1 ] || fail "the output never showed the background: $(cat "$dir/sway.log")"
echo "Wayland session on $WAYLAND_DISPLAY ($size at scale $scale), bus $DBUS_SESSION_BUS_ADDRESS, its own /tmp"
