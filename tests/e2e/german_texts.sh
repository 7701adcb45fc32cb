#!/bin/bash
# Started in a German locale, the program speaks German: "Save" with nothing
# captured says so in German, the open dialog has a German title, and the
# command line's help and errors are German. Qt's
# own texts (the dialog's buttons) come from Qt's German translation.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"
source "$(dirname "$0")/pictures.sh.inc"

# Only the program runs in the German locale (which this machine's C library
# need not have: Qt reads the variables itself); the tools reading its
# windows keep theirs.
cat >"$WORK/german-program" <<SCRIPT
#!/bin/sh
LC_ALL=de_DE.UTF-8 LANGUAGE=de LANG=de_DE.UTF-8 exec "$PROGRAM" "\$@"
SCRIPT
chmod +x "$WORK/german-program"
start_program "$WORK/german-program"
expect_save_refused "Nichts zu speichern" "Bitte nehmen Sie vor dem Speichern ein Bild auf oder laden Sie eines."
done_before=$(state commands)
press_button Open
# xdotool matches the Latin-1 WM_NAME: the title is found by its ASCII part
# and read whole from _NET_WM_NAME (UTF-8).
dialog=$(wait_dialog ".*ffnen")
title=$(xprop -id "$dialog" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
[ "$title" = "Öffnen" ] || fail "the open dialog is titled '$title'"
xdotool key Escape
wait_state commands $((done_before + 1))
stop_program

# The command line: its help and its errors.
"$WORK/german-program" --help >"$WORK/help.txt" || fail "--help failed"
grep -qF "Den ganzen Desktop aufnehmen, alle Monitore." "$WORK/help.txt" || fail "--help is not German: $(head -n 5 "$WORK/help.txt")"
status=0
"$WORK/german-program" -o x.bmp 2>"$WORK/err.txt" || status=$?
[ "$status" = 2 ] || fail "a command line without a mode ended with $status"
grep -q "sagen Sie, was aufgenommen werden soll" "$WORK/err.txt" || fail "the error is not German: $(cat "$WORK/err.txt")"
echo "ok: the refused save, the open dialog, --help and a command-line error speak German"
