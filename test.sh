#!/usr/bin/env bash
# Builds everything and runs the tests; needs no display or sound card. Arguments go to CTest.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

scripts/build.sh "$preset"
exec ctest --preset "$preset" --parallel "$(nproc)" "$@"
