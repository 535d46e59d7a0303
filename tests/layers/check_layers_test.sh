#!/usr/bin/env bash
# The layer check passes the game as it is, and fails on an include that points up, sideways, or
# from a folder that has no layer.
set -euo pipefail
root=$1
check=$root/scripts/check-layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

"$check" "$root/src" >/dev/null

expect_refused() {  # FILE INCLUDE WORDS
  rm -rf "$tree/src" && mkdir -p "$tree/src/$(dirname "$1")"
  printf '#include "%s"\n' "$2" >"$tree/src/$1"
  if out=$("$check" "$tree/src" 2>&1); then
    echo "check-layers let $1 include $2"; exit 1
  fi
  grep -qF "$3" <<<"$out" || { echo "check-layers said, for $1: $out"; exit 1; }
}
expect_refused board/rules/planted.cpp play/level_scene.h "rules may not include level"
expect_refused hud/planted.cpp menu_pages/story/story_page.h "level may not include menu"
expect_refused foundation/planted.h backend/playfab_profile.h "foundation may not include backend"
expect_refused nowhere/planted.cpp engine/engine.h "has no layer"

# What the map allows passes: the level opens the bank, and the menu the shared screens.
rm -rf "$tree/src" && mkdir -p "$tree/src/hud" "$tree/src/menu_pages/story"
printf '#include "menu_pages/bank/mv_bank.h"\n' >"$tree/src/hud/allowed.cpp"
printf '#include "shell/loading/loading_scene.h"\n' >"$tree/src/menu_pages/story/allowed.cpp"
"$check" "$tree/src"
