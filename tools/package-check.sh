#!/bin/bash
# The Debian package on a clean Debian 12: debootstraps a minimal bookworm
# root into BUILD/package-check/root, installs the package made in BUILD
# (`make package`) into it with `apt-get install --no-install-recommends`
# (its Depends alone, as the strictest fresh machine has them), checks that
# every Recommends names a package the mirror has, and runs
# tests/package/debian_clean_root.sh against it on a private X session.
# Removes the root afterwards. Needs root (debootstrap, chroot, mounts) and
# the Debian mirror; takes a minute or two (most of it debootstrap) and some
# 700 MB while it runs.
#
#   tools/package-check.sh [BUILD]        (default build; `make package-check`)
#   QSC_DEBIAN_MIRROR=URL            the mirror (default http://deb.debian.org/debian)
#   QSC_DEBIAN_SECURITY_MIRROR=URL   its security updates (default http://deb.debian.org/debian-security)
#   QSC_PACKAGE_CHECK_DEB=FILE       the package to check (default the newest .deb in BUILD)
#   QSC_PACKAGE_CHECK_KEEP=1         keeps the root for a look
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)

# Every mount below lives in a mount namespace of this run alone, so none
# outlives it, whatever ends it; the root is removed only once nothing is
# mounted in it.
[ "$(id -u)" = 0 ] || { echo "package-check: needs root (debootstrap, chroot, mounts)" >&2; exit 1; }
if [ -z "${QSC_PACKAGE_CHECK_NAMESPACE:-}" ]; then
    exec unshare --mount --propagation private env QSC_PACKAGE_CHECK_NAMESPACE=1 "$0" "$@"
fi

suite=bookworm
mirror=${QSC_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${QSC_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
dir=$build/package-check
root=$dir/root
deb=${QSC_PACKAGE_CHECK_DEB:-$(ls -t "$build"/quenvaris-screen-capture_*_"$(dpkg --print-architecture)".deb 2>/dev/null | head -n1 || true)}
[ -n "$deb" ] && [ -f "$deb" ] || { echo "package-check: no package in $build (make package)" >&2; exit 1; }
deb=$(realpath "$deb")

# Mount points under the root, deepest first.
mounts_in_root() { awk -v root="$root" '$2 == root || index($2, root "/") == 1 { print $2 }' /proc/self/mounts | sort -r; }
cleanup() {
    local status=$?
    kill $(jobs -p) 2>/dev/null || true
    "$source_dir/tests/support/x11-session.sh" stop "$dir/x11"
    for mount_point in $(mounts_in_root); do umount -l "$mount_point" || true; done
    if [ -n "$(mounts_in_root)" ]; then
        echo "package-check: still mounted, the root stays: $(mounts_in_root | tr '\n' ' ')" >&2
    elif [ "${QSC_PACKAGE_CHECK_KEEP:-}" = 1 ]; then
        echo "package-check: the root stays in $root"
    else
        rm -rf --one-file-system "$root"
    fi
    exit "$status"
}
trap cleanup EXIT

step() { echo "package-check: $*"; }
# Runs a command in the root, its output in the log, which is shown when it fails.
in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 \
        "$@" >>"$dir/root.log" 2>&1 || { tail -n 30 "$dir/root.log" >&2; echo "package-check: failed in the root: $*" >&2; exit 1; }
}

mkdir -p "$dir"
: >"$dir/root.log"
for mount_point in $(mounts_in_root); do umount -l "$mount_point"; done
rm -rf --one-file-system "$root"

step "a minimal $suite root from $mirror"
debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$dir/debootstrap.log" 2>&1 ||
    { tail -n 30 "$dir/debootstrap.log" >&2; echo "package-check: debootstrap failed (log: $dir/debootstrap.log)" >&2; exit 1; }
cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror $suite main
deb $mirror $suite-updates main
deb $security $suite-security main
SOURCES
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
mount -t tmpfs tmpfs "$root/dev/shm"
mount -t tmpfs tmpfs "$root/tmp"

step "apt-get install --no-install-recommends ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update
in_root apt-get install -y --no-install-recommends "/tmp/$(basename "$deb")"
in_root dpkg-query -W quenvaris-screen-capture
echo "package-check: $(chroot "$root" dpkg-query -W -f='${binary:Package}\n' | wc -l) packages in the root"

# What a default install adds: every group of the Recommends has a package
# the mirror holds (an unknown name would be dropped without a word).
recommends=$(dpkg-deb -f "$deb" Recommends | tr -d '\n' | tr ',' '\n' | sed 's/([^)]*)//g; s/[[:space:]]//g')
while read -r group; do
    [ -n "$group" ] || continue
    known=""
    for name in ${group//|/ }; do
        candidate=$(chroot "$root" apt-cache policy "$name" 2>/dev/null | sed -n 's/^ *Candidate: //p')
        [ -n "$candidate" ] && [ "$candidate" != "(none)" ] && known+="$name "
    done
    [ -n "$known" ] || { echo "package-check: the mirror has no package of the Recommends '$group'" >&2; exit 1; }
done <<<"$recommends"
step "every Recommends is in the mirror: $(dpkg-deb -f "$deb" Recommends)"

step "the installed program on a private X session"
"$source_dir/tests/support/x11-session.sh" start "$dir/x11"
QSC_X11_ENV=$dir/x11/env QSC_BIN_DIR=$build/bin QSC_SOURCE_DIR=$source_dir \
    QSC_PACKAGE_ROOT=$root QSC_PACKAGE_DEB=$deb bash "$source_dir/tests/package/debian_clean_root.sh"
step "passed"
