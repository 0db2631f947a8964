#!/usr/bin/env bash
# fensterrahmen_pruefen.sh SOURCE_DIR PROGRAM...: each program, started on a
# real X server (Xvfb, 1600 x 1000) under a real window manager (openbox)
# with a main window kept from a larger screen (1700 x 1200), ends with its
# frame, title bar and all, within the screen: the frame openbox reports
# (_NET_FRAME_EXTENTS) lies at the screen's top left and is cut to it. It
# checks several starts of each, as the window manager's frame may come
# before or after the window is first drawn. Skips (77) without Xvfb,
# openbox, xdotool or xwininfo.
set -u
quelle=$1; shift
for werkzeug in Xvfb openbox xdotool xwininfo xprop; do
  command -v "$werkzeug" >/dev/null || { echo "$werkzeug fehlt: übersprungen"; exit 77; }
done
starts=${LUMORA_RAHMEN_STARTS:-4}

ort=$(mktemp -d "${TMPDIR:-/tmp}/lumora-rahmen-XXXXXX")
pids=()
aufraeumen() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$ort"
}
trap aufraeumen EXIT

# A display of its own: the X server names the first free number.
exec 3>"$ort/anzeige"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >"$ort/xvfb.log" 2>&1 & pids+=($!)
exec 3>&-
for _ in $(seq 1 600); do [ -s "$ort/anzeige" ] && break; sleep 0.1; done
[ -s "$ort/anzeige" ] || { echo "Xvfb startet nicht"; cat "$ort/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$ort/anzeige")"
openbox >"$ort/openbox.log" 2>&1 & pids+=($!)
# openbox is up once it has claimed the screen's window manager selection.
for _ in $(seq 1 600); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# Left, right, top and bottom of the frame openbox reports for window $1.
rand() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' '; }
# The window's inside on the screen: x,y,width,height.
innen() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width/{w=$NF} /^ *Height/{h=$NF} END{print x "," y "," w "," h}'
}

# The program's largest window in sight: its main window. xdotool's search
# fails now and then when a window goes while it looks; it is asked again.
hauptfenster() {
  local w bester="" flaeche=0 i
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    IFS=, read -r _ _ b h <<<"$(innen "$w")"
    [ -n "$b" ] && [ $((b * h)) -gt "$flaeche" ] && { flaeche=$((b * h)); bester=$w; }
  done
  echo "$bester"
}

fehler=0
for programm in "$@"; do
  name=$(basename "$programm")
  ordner=ascii
  [ "$name" = lumora_en ] && ordner=texte
  for start in $(seq 1 "$starts"); do
    lauf="$ort/$name-$start"
    mkdir -p "$lauf/config/Lumora" "$lauf/cache" "$lauf/data" "$lauf/runtime"
    chmod 700 "$lauf/runtime"
    cp -r "$quelle/examples/bt" "$lauf/bt"
    cp "$lauf"/bt/carab/ascii/*.txt "$lauf/bt/carab/texte/"
    printf '%s\r\n' '[aktiv]' 'Bearbeiter=1' 'Operator=1' 'dde=0' 'Fenster_breit=1700' 'Fenster_hoch=1200' \
      '[bearbeiter]' '1=Beispiel' '[Beispiel]' 'gruppe=carab' '[pfad]' "dos=$lauf/bt/" \
      '[carab1]' 'kurzform=carab' 'name=Laufkaefer' 'titel=Laufkaefer' 'webautor=Test' \
      > "$lauf/config/Lumora/Lumora.ini"
    XDG_CONFIG_HOME="$lauf/config" XDG_CACHE_HOME="$lauf/cache" XDG_DATA_HOME="$lauf/data" \
      XDG_RUNTIME_DIR="$lauf/runtime" QT_QPA_PLATFORM=xcb QTWEBENGINE_DISABLE_SANDBOX=1 \
      "$programm" "$lauf/bt/carab/$ordner/carabus.txt" >"$lauf/log" 2>&1 &
    pid=$!
    fenster=""
    for _ in $(seq 1 1200); do
      fenster=$(hauptfenster "$pid")
      [ -n "$fenster" ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if [ -z "$fenster" ]; then
      echo "$name, Start $start: kein Fenster"; cat "$lauf/log"; fehler=1
      kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; continue
    fi
    # Awaited until the frame lies where it must, for a minute at the most:
    # a window the rule leaves misplaced stays so.
    erreicht=0
    for _ in $(seq 1 600); do
      r=$(rand "$fenster"); i=$(innen "$fenster")
      if [ -n "$r" ]; then
        IFS=, read -r links rechts oben unten <<<"$r"
        IFS=, read -r x y b h <<<"$i"
        if [ "$x" = "$links" ] && [ "$y" = "$oben" ] && [ $((b + links + rechts)) = 1600 ] \
           && [ $((h + oben + unten)) = 1000 ]; then
          erreicht=1; break
        fi
      fi
      sleep 0.1
    done
    if [ "$erreicht" = 1 ]; then
      echo "$name, Start $start: Rahmen $r, Fenster $i"
    else
      echo "$name, Start $start: FEHLER: Rahmen [$r], Fenster $i (x,y,Breite,Höhe)"; fehler=1
    fi
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  done
done
exit $fehler
