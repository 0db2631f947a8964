#!/usr/bin/env bash
# Every German wording in the sources has its English form in lumora_en.ts,
# and lupdate understands every place that asks for one.
set -euo pipefail
quelle=$1
lupdate=$2
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cp "$quelle/src/editions/lumora_en.ts" "$arbeit/pruefung.ts"
"$lupdate" -silent "$quelle/src" "$quelle/app" -ts "$arbeit/pruefung.ts" > "$arbeit/meldungen" 2>&1
if [ -s "$arbeit/meldungen" ]; then
  echo "lupdate cannot read every wording:"; cat "$arbeit/meldungen"; exit 1
fi
fehlend=$(grep -B3 'type="unfinished"' "$arbeit/pruefung.ts" | grep '<source>' || true)
if [ -n "$fehlend" ]; then
  echo "Wordings without an English form:"; echo "$fehlend"; exit 1
fi
