#!/usr/bin/env bash
# The practice game page as headless Chromium shows it: 848 x 600 page pixels at device scale 1,
# or at the device scale PZ_SHOT_SCALE (1.25: a picture of 1060 x 750).
#   tools/page_shot.sh OUTPUT.png QUERY   writes a screenshot
#   tools/page_shot.sh --title QUERY      prints the page title (the game's state)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ -f "$root/practice/words.js" ] || "$root/practice/make_words.sh"
profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
flags=(--headless --disable-gpu --hide-scrollbars --force-device-scale-factor="${PZ_SHOT_SCALE:-1}" --window-size=848,600
       --user-data-dir="$profile" --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --virtual-time-budget="${PZ_SHOT_BUDGET:-3000}")
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
# The virtual time budget (milliseconds, PZ_SHOT_BUDGET, default 3000) lets the page load its
# sprites and draw before Chromium reports; a short one catches the tiles still falling.
if [ "$1" = "--title" ]; then
  chromium "${flags[@]}" --dump-dom "file://$root/practice/index.html?$2" 2>/dev/null |
    sed -n 's:.*<title>\([^<]*\)</title>.*:\1:p'
else
  chromium "${flags[@]}" --screenshot="$1" "file://$root/practice/index.html?$2" >/dev/null 2>&1
  [ -s "$1" ]
fi
