#!/usr/bin/env bash
# Writes tests/play/shipped_levels_*.play, which play every level in content/levels once, a
# block of levels to a script so that the tests run side by side.
set -euo pipefail
cd "$(dirname "$0")/../.."
block=${1:-80}
rm -f tests/play/shipped_levels*.play
last=$(ls content/levels | sed -n 's/^level\([0-9]*\)\.json$/\1/p' | sort -n | tail -1)
for ((first = 1; first <= last; first += block)); do
  to=$((first + block - 1 < last ? first + block - 1 : last))
  file=$(printf 'tests/play/shipped_levels_%03d.play' "$first")
  {
    echo "# Levels $first to $to load and are played to their end with no logged error and no hang."
    echo "seed $first"
    for ((level = first; level <= to; ++level)); do
      [[ -f content/levels/level$level.json ]] || continue
      echo "level $level"
      echo "auto 100"
      for extra in content/levels/level${level}[a-z].json; do
        [[ -f $extra ]] || continue
        echo "level-file ../../../${extra}"
        echo "auto 100"
      done
    done
  } >"$file"
done
