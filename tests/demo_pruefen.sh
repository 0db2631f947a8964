#!/usr/bin/env bash
# `./scripts/run --demo` (and with --en) builds the program, starts it on a
# temporary copy of the sample group with settings, cache, export folder and
# running instance of its own, and leaves nothing behind when the program
# ends: no demo folder, nothing in the user's own folders.
#   tests/demo_pruefen.sh        (from the project's folder; QT_QPA_PLATFORM as set)
set -euo pipefail
cd "$(dirname "$0")/.."
fehler=0
melden() { echo "FAIL: $*" >&2; fehler=1; }

# The user's own folders: a fresh home, which must stay empty.
heim=$(mktemp -d)
protokoll=$(mktemp)
trap 'rm -rf "$heim" "$protokoll"' EXIT

demo_ordner() { find /tmp -maxdepth 1 -name 'lumora-demo-*' -user "$(id -u)" | sort; }

pruefen() {
  local vorher neu programm=Lumora
  [ "$*" = "--en" ] && programm=lumora_en
  vorher=$(demo_ordner)
  HOME=$heim XDG_CONFIG_HOME= XDG_CACHE_HOME= XDG_DATA_HOME= XDG_RUNTIME_DIR= \
    setsid ./scripts/run --demo "$@" >"$protokoll" 2>&1 &
  local lauf=$!
  # The program is up once its single-instance socket listens in the demo's
  # own runtime folder.
  local socket=""
  for _ in $(seq 1 1200); do
    neu=$(comm -13 <(echo "$vorher") <(demo_ordner) | head -n 1)
    if [ -n "$neu" ] && [ -S "$neu/runtime/Lumora-$(id -u)" ]; then socket=$neu; break; fi
    kill -0 "$lauf" 2>/dev/null || break
    sleep 0.5
  done
  if [ -z "$socket" ]; then
    melden "./scripts/run --demo $* did not start the program"; tail -n 40 "$protokoll" >&2
    kill -- -"$lauf" 2>/dev/null || true; wait "$lauf" || true
    return
  fi
  local ordner=ascii
  [ "$programm" = lumora_en ] && ordner=texte
  [ -f "$socket/bt/carab/$ordner/carabus.txt" ] || melden "the demo ($*) has no sample key in $ordner/"
  cmp -s "$socket/bt/carab/ascii/carabus.txt" examples/bt/carab/ascii/carabus.txt \
    || melden "the demo ($*) started on something other than the sample group"
  pgrep -f "build/release/app/$programm $socket/bt/carab/$ordner/carabus.txt" >/dev/null \
    || melden "the demo ($*) did not start $programm on the sample key"
  # The program ends (as when the user closes it); the script then clears up.
  pkill -TERM -f "build/release/app/$programm $socket/" || true
  wait "$lauf" || true
  [ -e "$socket" ] && melden "the demo ($*) left $socket behind"
  if [ -n "$(find "$heim" -mindepth 1 -print -quit)" ]; then
    melden "the demo ($*) wrote into the user's home: $(find "$heim" -mindepth 1 | head -n 5)"
  fi
}

pruefen
pruefen --en
exit $fehler
