#!/usr/bin/env bash
# `cmake --install` of a built tree into a fresh prefix gives what a desktop
# needs: both programs with the modules they load late beside them, a valid
# desktop entry for each naming an installed program and icon, the icon in
# every hicolor size it claims, and the album files' type known by the
# desktop's type database.
#   tests/installation_pruefen.sh <build folder>
set -euo pipefail
bau=$1
praefix=$(mktemp -d)
trap 'rm -rf "$praefix"' EXIT
fehler=0
melden() { echo "FAIL: $*" >&2; fehler=1; }

cmake --install "$bau" --prefix "$praefix" >/dev/null

for datei in bin/Lumora bin/lumora_en; do
  [ -x "$praefix/$datei" ] || melden "$datei is not installed"
done
# The programs look for their modules in ../lib/lumora beside themselves.
for modul in browser netz druck; do
  [ -f "$praefix/bin/../lib/lumora/liblumora_$modul.so" ] || melden "module $modul is not beside the programs"
done
if ldd "$praefix/bin/Lumora" | grep -q 'not found'; then
  melden "the installed program misses a library: $(ldd "$praefix/bin/Lumora" | grep 'not found')"
fi

for eintrag in lumora lumora_en; do
  pfad=$praefix/share/applications/$eintrag.desktop
  [ -f "$pfad" ] || { melden "$eintrag.desktop is not installed"; continue; }
  desktop-file-validate "$pfad" || melden "$eintrag.desktop is not a valid desktop entry"
  programm=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$pfad")
  [ -x "$praefix/bin/$programm" ] || melden "$eintrag.desktop starts \"$programm\", which is not installed"
  symbol=$(sed -n 's/^Icon=//p' "$pfad")
  [ -f "$praefix/share/icons/hicolor/48x48/apps/$symbol.png" ] || melden "$eintrag.desktop names icon \"$symbol\", which is not installed"
done
grep -q '^Name=Lumora$' "$praefix/share/applications/lumora.desktop" || melden "the German entry is not named Lumora"
grep -q '^Name\[de\]=' "$praefix/share/applications/lumora_en.desktop" || melden "the English entry has no German name"

for groesse in 16 24 32 48 64 128 256; do
  bild=$praefix/share/icons/hicolor/${groesse}x${groesse}/apps/lumora.png
  if [ ! -f "$bild" ]; then
    melden "no ${groesse}x${groesse} icon"
  elif ! file "$bild" | grep -q "PNG image data, $groesse x $groesse,"; then
    melden "the ${groesse}x${groesse} icon is $(file -b "$bild")"
  fi
done

update-mime-database "$praefix/share/mime"
grep -qx 'application/x-lumora-album:\*.imk' "$praefix/share/mime/globs" || melden "*.imk is not an album file for the type database"

exit $fehler
