#!/bin/sh
# Installs the Debian packages of the given lists (tools/packages/NAME.txt,
# default: run) that are missing. A quick no-op when everything is present;
# otherwise `apt-get update` once, then one `apt-get install` of exactly the
# missing packages (as root or via sudo; without either it says what to run
# as root and fails).
#   tools/install-deps.sh [LIST...]     e.g. tools/install-deps.sh run test
set -eu
folder="$(dirname "$0")/packages"
[ $# -gt 0 ] || set -- run
missing=""
for list in "$@"; do
    [ -f "$folder/$list.txt" ] || { echo "install-deps: no package list $folder/$list.txt" >&2; exit 2; }
    for pkg in $(grep -v '^#' "$folder/$list.txt"); do
        status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
        case "$status" in
            *"install ok installed"*) ;;
            *) missing="$missing $pkg" ;;
        esac
    done
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
    sudo=""
elif command -v sudo >/dev/null; then
    sudo="sudo"
else
    # Neither root nor sudo: say what to run as root instead, in one line.
    echo "install-deps: missing packages; as root, run: apt-get install --no-install-recommends$missing" >&2
    exit 1
fi
echo "Installing missing packages:$missing"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
# shellcheck disable=SC2086
$sudo apt-get install -y -q --no-install-recommends $missing
