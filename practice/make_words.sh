#!/usr/bin/env bash
# Writes words.js, the practice game's word list, from Debian's wamerican-large: its
# lower-case, purely alphabetic lines of three letters or more. The page loads it from a
# file, where it may not fetch, so the list is a script that defines PZ_WORDS.
#   practice/make_words.sh [OUTPUT]   (default: practice/words.js)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/words.js}"
dict=/usr/share/dict/american-english-large
[ -r "$dict" ] || { echo "make_words: $dict is missing (package wamerican-large)" >&2; exit 1; }
tmp="$(mktemp "$out.XXXXXX")"
trap 'rm -f "$tmp"' EXIT
{
  printf 'window.PZ_WORDS = "'
  LC_ALL=C grep -E '^[a-z]{3,}$' "$dict" | tr '\n' ' '
  printf '";\n'
} >"$tmp"
chmod 644 "$tmp"
mv "$tmp" "$out"
trap - EXIT
