#!/usr/bin/env bash
# Screenshot of the practice game page, 848 x 600 at device scale 1, by headless Chromium.
#   tools/page_shot.sh OUTPUT.png QUERY
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ -f "$root/practice/words.js" ] || "$root/practice/make_words.sh"
profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
# The virtual time budget lets the page load its sprites and draw before the picture is taken.
chromium --headless "${sandbox[@]}" --disable-gpu --hide-scrollbars --force-device-scale-factor=1 \
  --window-size=848,600 --user-data-dir="$profile" --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync --virtual-time-budget=3000 \
  --screenshot="$1" "file://$root/practice/index.html?$2" >/dev/null 2>&1
[ -s "$1" ]
