#!/bin/bash
# Fails unless every translation in translations/*.ts translates every text
# the code marks for translation today: lupdate brings a copy of each file up
# to date with src/, and a text it had to add (or one left unfinished) is
# named.
#   check-translations.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$source"/translations/*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    (cd "$source" && "$lupdate" -silent -locations none -no-obsolete src -ts "$copy")
    untranslated=$(python3 - "$copy" <<'PY'
import sys
import xml.etree.ElementTree as ET
for message in ET.parse(sys.argv[1]).iter("message"):
    translation = message.find("translation")
    if translation.get("type") in ("unfinished", "vanished", "obsolete") or not (translation.text or "").strip():
        print("  " + message.find("source").text.replace("\n", "\\n"))
PY
)
    if [ -n "$untranslated" ]; then
        echo "$(basename "$ts") lacks translations of:"
        echo "$untranslated"
        status=1
    fi
done
[ "$status" = 0 ] && echo "ok: every text has its translation"
exit "$status"
