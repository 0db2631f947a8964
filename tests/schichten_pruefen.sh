#!/usr/bin/env bash
# Dependencies point down: a folder under src/ includes only its own headers
# and those of folders on a lower layer. The layers, lowest first:
set -euo pipefail
quelle=$1/src
declare -A schicht=(
  [platform]=0 [editions]=0
  [browser]=1 [netz]=1 [druck]=1
  [shared]=1
  [settings]=2
  [formatter]=3
  [html]=4 [albums]=4
  [textwindow]=5 [htmlview]=5 [albumwindow]=5 [imageeditor]=5 [publish]=5
  [mainwindow]=6
)
fehler=0
for ordner in "$quelle"/*/; do
  name=$(basename "$ordner")
  if [ -z "${schicht[$name]+x}" ]; then
    echo "src/$name has no layer in $0"; fehler=1; continue
  fi
  # Matched in the shell itself: a process per include line made the check
  # take minutes on a busy machine.
  while IFS= read -r zeile; do
    datei=${zeile%%:*}
    [[ $zeile =~ \#include\ \"([a-z]+)/ ]] || continue
    ziel=${BASH_REMATCH[1]}
    [ "$ziel" = "$name" ] && continue
    if [ -z "${schicht[$ziel]+x}" ] || [ "${schicht[$ziel]}" -ge "${schicht[$name]}" ]; then
      echo "${datei#$1/} includes $ziel/, which is not below $name/"; fehler=1
    fi
  done < <(grep -H '^#include "[a-z]*/' "$ordner"* || true)
done
exit $fehler
