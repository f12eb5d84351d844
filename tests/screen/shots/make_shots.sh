#!/usr/bin/env bash
# Headless screenshots of the practice game's screens that the game-screen tests place into
# fake windows. Rerun after a change of the practice page:
#   tests/screen/shots/make_shots.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
shot="$here/../../../tools/page_shot.sh"
# name, query, milliseconds of page time before the shot
while read -r name query budget; do
  PZ_SHOT_BUDGET="${budget:-3000}" "$shot" "$here/$name.png" "$query"
done <<'LIST'
board screen=board&still=1&seed=7
bonus screen=bonus&still=1&seed=7
chosen screen=board&still=1&seed=7&sel=8,9,10
falling screen=board&seed=7 1000
menu2 screen=menu&still=1&menu=2
menu5 screen=menu&still=1&menu=5
menu6 screen=menu&still=1&menu=6
end1 screen=end1&still=1
end2 screen=end2&still=1
end3 screen=end3&still=1
inter screen=interstitial&still=1
inter_back screen=interstitial&still=1&back=1
LIST
# The same screens drawn at other device scales, in scaled/: name, scale, query.
mkdir -p "$here/scaled"
while read -r name scale query; do
  PZ_SHOT_SCALE="$scale" "$shot" "$here/scaled/$name.png" "$query"
done <<'LIST'
board125 1.25 screen=board&still=1&seed=7
board150 1.5 screen=board&still=1&seed=7
board175 1.75 screen=board&still=1&seed=7
board200 2 screen=board&still=1&seed=7
menu150 1.5 screen=menu&still=1&menu=2
end125 1.25 screen=end2&still=1
end200 2 screen=end3&still=1
board133 1.33 screen=board&still=1&seed=7
LIST
# scaled/menu125_corners.png is taken from the screen, not made here: Firefox fills a canvas
# at 1.25 in a way headless screenshots do not show. On a virtual screen with openbox:
#   scripts/practice --browser firefox --scale 1.25 'screen=menu&still=1&menu=2'
# wait until `plinket-cli watch` has sized the page (1060 x 750), then capture just the page:
#   plinket-cli capture --rect 1,126,1060,875 --out tests/screen/shots/scaled/menu125_corners.png
# scaled/board176_firefox.png is taken from the screen the same way: Firefox at 1.75 draws the
# canvas at 60/34 by pixel corners, which headless Chromium cannot show. On a virtual screen
# 1400 rows high (the page alone is 1059):
#   scripts/practice --browser firefox --scale 1.75 'screen=board&still=1&seed=7'
# wait until `plinket-cli watch` has sized the page (1496 x 1059), then capture just the page:
#   plinket-cli capture --rect <page left>,<page top>,<+1495>,<+1058> --out tests/screen/shots/scaled/board176_firefox.png
