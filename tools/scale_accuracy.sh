#!/usr/bin/env bash
# How well plinket-cli reads the practice game drawn by headless Chromium at each device
# scale: tiles read right out of all tiles, buzz words right and screen kinds right, on
# boards of seeds the tests never use and on every other screen. Prints a table.
#   tools/scale_accuracy.sh [BUILD_DIR] [BOARDS]   BOARDS per scale, 50 by default
# The truth comes from the game's own code (tools/practice_truth.js), not from a reading.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="${1:-$root/build}/bin/plinket-cli"
boards="${2:-50}"
first_seed=7001
other_screens="menu bonus end1 end2 end3 interstitial"
[ -x "$cli" ] || { echo "scale_accuracy: no $cli; build plinket-cli first" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A picture alone shows no home icon on the page between games, so it reads as no screen
# there (kind 0) at every scale; the live game finds it from the icon seen before.
kind_of() {
  case "$1" in menu) echo 1 ;; board|bonus) echo 3 ;; end*) echo 4 ;; interstitial) echo 0 ;; esac
}
field() { tr '|' '\n' | sed -n "s/^ *$1=\(.*[^ ]\) *$/\1/p; s/^ *$1= *$//p" | head -1; }

printf '%-6s %-22s %-12s %-12s\n' scale tiles buzz kinds
for scale in 1 1.25 1.5 1.75 2; do
  tiles=0 tiles_right=0 buzz=0 buzz_right=0 kinds=0 kinds_right=0
  queries=()
  for ((i = 0; i < boards; i++)); do queries+=("seed=$((first_seed + i))&screen=board&still=1"); done
  for screen in $other_screens; do queries+=("seed=$first_seed&screen=$screen&still=1"); done
  rm -f "$work"/*.png
  printf '%s\n' "${queries[@]}" | node "$root/tools/practice_shots.js" "$scale" "$work"
  n=0
  for query in "${queries[@]}"; do
    n=$((n + 1))
    shot="$work/$n.png"
    truth="$(node "$root/tools/practice_truth.js" "$query")"
    reading="$("$cli" read --image "$shot" || true)"
    screen="$(sed -n 's/.*screen=\([a-z0-9]*\).*/\1/p' <<<"$query")"
    kinds=$((kinds + 1))
    [ "$(sed -n 's/^kind=//p' <<<"$reading")" = "$(kind_of "$screen")" ] && kinds_right=$((kinds_right + 1))
    [ "$screen" = board ] || continue
    want_board="$(field board <<<"$truth")" got_board="$(sed -n 's/^board=//p' <<<"$reading")"
    for ((c = 0; c < ${#want_board}; c++)); do
      tiles=$((tiles + 1))
      [ "${want_board:c:1}" = "${got_board:c:1}" ] && tiles_right=$((tiles_right + 1))
    done
    buzz=$((buzz + 1))
    [ "$(field buzz <<<"$truth")" = "$(sed -n 's/^buzz=//p' <<<"$reading")" ] && buzz_right=$((buzz_right + 1))
    [ "$(sed -n 's/^scale=//p' <<<"$reading")" = "$scale" ] || echo "scale $scale: $query read at $(sed -n 's/^scale=//p' <<<"$reading")" >&2
  done
  printf '%-6s %-22s %-12s %-12s\n' "$scale" "$tiles_right/$tiles" "$buzz_right/$buzz" "$kinds_right/$kinds"
done
