#!/usr/bin/env bash
# Screenshots of the main window for the README, taken on a private Xvfb + openbox beside the
# practice game: docs/main-expanded.png (no game yet), docs/main-monitoring.png (the game's
# board located), docs/main-playing.png (after a click on AutoPlay) and docs/main-collapsed.png.
#   tools/main_window_shots.sh        (after cmake --build build)
# The program runs from a copy in a temporary folder, with default settings of its own.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$root/build/bin"
docs="$root/docs"
mkdir -p "$docs"
for tool in Xvfb openbox xdotool; do command -v $tool >/dev/null || { echo "$tool is missing; scripts/setup installs it" >&2; exit 1; }; done

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

n=70
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$n"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

cp "$bin/plinket" "$work/"
ln -s "$bin/dictionary.dat" "$work/dictionary.dat"
printf '[GENERAL]\r\nAlwaysOnTop:=0\r\n' > "$work/Mobrix.ini"

# The window's handle once it shows; its outer rectangle from plinket-cli.
window_of() {
  for _ in $(seq 100); do
    line="$("$bin/plinket-cli" windows 2>/dev/null | grep -F "$1" | head -1 || true)"
    [ -n "$line" ] && { echo "$line"; return 0; }
    sleep 0.1
  done
  echo "no window titled $1" >&2
  return 1
}
handle() { cut -f1 <<<"$1"; }
shoot() { "$bin/plinket-cli" capture --window "$1" --out "$2" >/dev/null; echo "wrote $2"; }
shoot_rect() { "$bin/plinket-cli" capture --rect "$1" --out "$2" >/dev/null; echo "wrote $2"; }

"$work/plinket" >/dev/null 2>&1 &
pids+=($!)
main="$(handle "$(window_of "Pogo version")")"
xdotool windowmove "$main" 880 20
sleep 3
shoot "$main" "$docs/main-expanded.png"

"$root/scripts/practice" 'seed=7&round=600' >/dev/null 2>&1 &
pids+=($!)
game="$(handle "$(window_of "Practice |")")"
xdotool windowmove "$game" 10 20
# Menu screen first: the assistant clicks through it itself once it plays. Give the monitor
# time to find the game, read the board and list the words.
sleep 8
shoot_rect "0,0,1119,680" "$docs/main-monitoring.png"

# AutoPlay, as the user clicks it (client pixels: the menu bar is above the skin).
xdotool mousemove --window "$main" 169 265 click 1
sleep 12
shoot_rect "0,0,1119,680" "$docs/main-playing.png"
xdotool mousemove --window "$main" 169 265 click 1
sleep 1

xdotool mousemove --window "$main" 169 299 click 1
xdotool mousemove 600 700
sleep 1
shoot "$main" "$docs/main-collapsed.png"
