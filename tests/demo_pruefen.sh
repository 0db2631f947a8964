#!/usr/bin/env bash
# `./scripts/run --demo` (and with --en) builds the program, starts it on a
# temporary copy of the sample group with settings, cache, export folder and
# running instance of its own, and leaves nothing behind when the program
# ends: no demo folder, nothing in the user's own folders.
#   tests/demo_pruefen.sh        (from the project's folder; QT_QPA_PLATFORM as set)
#
# The user may run a demo of their own meanwhile: the check looks only at
# the demo it started (its own temporary folder, the processes it started)
# and ends nothing else.
set -euo pipefail
cd "$(dirname "$0")/.."
fehler=0
melden() { echo "FAIL: $*" >&2; fehler=1; }

# How long the program may take to end once it was asked to.
ENDE_SEKUNDEN=${ENDE_SEKUNDEN:-30}

# The user's own folders: a fresh home, which must stay empty; the demo's
# folder goes into a temporary folder of this check's own.
heim=$(mktemp -d)
eigen=$(mktemp -d)
protokoll=$(mktemp)
trap 'rm -rf "$heim" "$eigen" "$protokoll"' EXIT

# Every process below `pid`, children before their children.
nachfahren() {
  local kind
  for kind in $(pgrep -P "$1" || true); do
    echo "$kind"
    nachfahren "$kind"
  done
}

# The process of `programm` that the run below `pid` started; "" while none.
programm_von() {
  local p
  for p in $(nachfahren "$1"); do
    if [ "$(readlink "/proc/$p/exe" 2>/dev/null)" = "$PWD/build/release/app/$2" ]; then
      echo "$p"
      return
    fi
  done
}

# True while the process runs (an ended child that was not waited for yet
# still answers kill -0).
laeuft() {
  local zustand
  zustand=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
  [[ $zustand != Z* ]]
}

# Waits up to `sekunden` for the process to end; false when it still runs.
ende_abwarten() {
  local pid=$1 sekunden=$2
  for _ in $(seq 1 $((sekunden * 10))); do
    laeuft "$pid" || return 0
    sleep 0.1
  done
  ! laeuft "$pid"
}

# Ends the run this check started and everything it started, by their ids.
lauf_beenden() {
  local lauf=$1 p
  for p in $(nachfahren "$lauf") "$lauf"; do
    kill -KILL "$p" 2>/dev/null || true
  done
  wait "$lauf" 2>/dev/null || true
}

pruefen() {
  local programm=Lumora
  [ "$*" = "--en" ] && programm=lumora_en
  HOME=$heim TMPDIR=$eigen XDG_CONFIG_HOME= XDG_CACHE_HOME= XDG_DATA_HOME= XDG_RUNTIME_DIR= \
    setsid ./scripts/run --demo "$@" >"$protokoll" 2>&1 &
  local lauf=$!
  # The program is up once its single-instance socket listens in the demo's
  # own runtime folder.
  local demo="" pid=""
  for _ in $(seq 1 1200); do
    demo=$(find "$eigen" -maxdepth 1 -name 'lumora-demo-*' | head -n 1)
    pid=$(programm_von "$lauf" "$programm")
    if [ -n "$demo" ] && [ -n "$pid" ] && [ -S "$demo/runtime/Lumora-$(id -u)" ]; then break; fi
    pid=""
    laeuft "$lauf" || break
    sleep 0.5
  done
  if [ -z "$pid" ]; then
    melden "./scripts/run --demo $* did not start the program"; tail -n 40 "$protokoll" >&2
    lauf_beenden "$lauf"
    return
  fi
  local ordner=ascii
  [ "$programm" = lumora_en ] && ordner=texte
  [ -f "$demo/bt/carab/$ordner/carabus.txt" ] || melden "the demo ($*) has no sample key in $ordner/"
  cmp -s "$demo/bt/carab/ascii/carabus.txt" examples/bt/carab/ascii/carabus.txt \
    || melden "the demo ($*) started on something other than the sample group"
  tr '\0' '\n' <"/proc/$pid/cmdline" | grep -qxF "$demo/bt/carab/$ordner/carabus.txt" \
    || melden "the demo ($*) did not start $programm on the sample key"
  # The program ends (as when the user closes it); the script then clears up.
  kill -TERM "$pid" 2>/dev/null || true
  if ! ende_abwarten "$lauf" "$ENDE_SEKUNDEN"; then
    melden "the demo ($*) did not end within $ENDE_SEKUNDEN s of being asked to"
    lauf_beenden "$lauf"
    return
  fi
  wait "$lauf" || true
  [ -e "$demo" ] && melden "the demo ($*) left $demo behind"
  if [ -n "$(find "$heim" -mindepth 1 -print -quit)" ]; then
    melden "the demo ($*) wrote into the user's home: $(find "$heim" -mindepth 1 | head -n 5)"
  fi
}

pruefen
pruefen --en
exit $fehler
