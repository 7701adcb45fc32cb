#!/bin/bash
# --pictures, as the desktop entry's capture actions run it: the dated
# capture lands in the user's Pictures folder (XDG_PICTURES_DIR of
# user-dirs.dirs, else ~/Pictures), made when missing, and shows the screen.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/command_line.sh.inc"

# $1: the case, $2: the folder the picture must land in, relative to HOME,
# $3: what user-dirs.dirs says (empty: no such file).
check_pictures_folder() {
    local home="$WORK/$1/home" config="$WORK/$1/config" files
    mkdir -p "$home" "$config"
    [ -z "$3" ] || printf '%s\n' "$3" >"$config/user-dirs.dirs"
    HOME=$home XDG_CONFIG_HOME=$config run --desktop --pictures
    expect_status "$1: --desktop --pictures" 0
    files=$(find "$home" -type f -name 'capture-*')
    [ "$(wc -l <<<"$files")" = 1 ] && [ -n "$files" ] || fail "$1: pictures written: $files"
    [ "$(dirname "$files")" = "$home/$2" ] || fail "$1: the picture went to $(dirname "$files"), not $home/$2"
    expect_pattern_area "$files" "0,0,$SCREEN_W,$SCREEN_H"
}
check_pictures_folder default Pictures ""
check_pictures_folder user_dirs Bilder/Bildschirm 'XDG_PICTURES_DIR="$HOME/Bilder/Bildschirm"'
echo "ok: --pictures writes into ~/Pictures, or the folder user-dirs.dirs names"
