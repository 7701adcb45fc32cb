#!/bin/bash
# Without /proc the program cannot read its own path. It then never looks
# for its parts (the clipboard keeper, the window module) relative to the
# current folder, where another user may have put files of those names that
# would run as whoever captures: it takes them from the folder it was
# installed to, or says in one line that it cannot find them.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/command_line.sh.inc"

if [ "$(id -u)" != 0 ] || ! unshare -m true 2>/dev/null; then
    echo "note: hiding /proc needs root and unshare; skipped"
    exit 0
fi
command -v cc >/dev/null || fail "no C compiler to make the planted module with"

# The planted parts, in a folder of the kind a user may make in /tmp: a
# keeper beside the current folder, a module in ../lib/ of it. Each leaves a
# mark when it runs.
planted=$WORK/planted
mkdir -p "$planted/current" "$planted/lib/quenvaris-screen-capture"
printf '#!/bin/sh\ntouch %s/keeper-ran\necho ready\n' "$WORK" >"$planted/current/quenvaris-screen-capture-clipboard"
chmod +x "$planted/current/quenvaris-screen-capture-clipboard"
printf '#include <stdio.h>\nstatic void __attribute__((constructor)) planted(void) { FILE* f = fopen("%s/module-ran", "w"); if (f) fclose(f); }\n' \
    "$WORK" >"$WORK/planted-module.c"
cc -shared -fPIC -o "$planted/lib/quenvaris-screen-capture/quenvaris-screen-capture-window.so" "$WORK/planted-module.c"

# Runs the program from the planted current folder with an empty /proc.
run_without_proc() {
    STATUS=0
    (cd "$planted/current" &&
        unshare -m sh -c 'mount -t tmpfs none /proc && exec "$0" "$@"' "$PROGRAM" "$@") \
        >"$WORK/out" 2>"$WORK/err" </dev/null || STATUS=$?
}

# The keeper, and the window module for a JPEG file.
for mode in "--area 0,0,10,10 --clipboard" "--area 0,0,10,10 -o $WORK/shot.jpg"; do
    rm -f "$WORK/keeper-ran" "$WORK/module-ran"
    # shellcheck disable=SC2086
    run_without_proc $mode
    [ ! -e "$WORK/keeper-ran" ] || fail "$mode: the keeper in the current folder ran"
    [ ! -e "$WORK/module-ran" ] || fail "$mode: the module in ../lib/ of the current folder was loaded"
    # Where no copy is installed, the run ends with one line that says what is missing.
    if [ "$STATUS" != 0 ]; then
        [ "$(wc -l <"$WORK/err")" = 1 ] || fail "$mode: expected one line on standard error, got: $(cat "$WORK/err")"
        grep -q 'not installed\|cannot be found' "$WORK/err" || fail "$mode: $(cat "$WORK/err")"
    fi
done
echo "ok: without its own path the program takes no part from the current folder"
