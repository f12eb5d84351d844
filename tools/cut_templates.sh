#!/usr/bin/env bash
# Photographs every screen of the practice game with headless Chromium and cuts the
# template pictures out of the photographs into resources/bitmaps/<id>.png.
#   tools/cut_templates.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?usage: tools/cut_templates.sh BUILD_DIR}"
cutter="$build/bin/pz_cut_templates"
shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
while read -r name query; do
  "$root/tools/page_shot.sh" "$shots/$name.png" "$query"
done < <("$cutter" --shots)
"$cutter" "$shots" "$root/resources/bitmaps"
