#!/usr/bin/env bash
# Builds and starts the game. Arguments go to the game.
set -euo pipefail
root=$(dirname "$0")
preset=${PRESET:-release}

"$root/scripts/build.sh" "$preset" mistvale
exec "$root/build/$preset/bin/mistvale" "$@"
