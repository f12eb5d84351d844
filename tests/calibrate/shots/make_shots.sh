#!/usr/bin/env bash
# Headless screenshots of the practice game's second look (skin=alt): the ten screenshots the
# calibration benchmarks teach a look from. Rerun after a change of the practice page:
#   tests/calibrate/shots/make_shots.sh
# The boards' letters are in bench/calibrate_bench.cpp, from each page's title.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
shot="$here/../../../tools/page_shot.sh"
while read -r name query; do
  "$shot" "$here/$name.png" "$query&skin=alt"
done <<'LIST'
menu2 screen=menu&still=1&menu=2
menu5 screen=menu&still=1&menu=5
menu6 screen=menu&still=1&menu=6
end1 screen=end1&still=1
end2 screen=end2&still=1
end3 screen=end3&still=1
inter screen=interstitial&still=1
board100 screen=board&still=1&seed=100&buzz=abcdefghijklm
board102 screen=board&still=1&seed=102&buzz=noprstuvwxyz
bonus114 screen=bonus&still=1&seed=114
LIST
