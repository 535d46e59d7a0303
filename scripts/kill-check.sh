#!/usr/bin/env bash
# Kills the game 200 times at random moments of the meta game (chests, purchases and their grants,
# the daily gift, an event's chest, profile edits, a friend's life taken), each followed by a start
# on the same save against one mistvale-server, and fails on any start that opens on a damaged
# save, loses or doubles a reward, leaves a call unanswered or disagrees with the server.
# Usage: kill-check.sh [RUNS] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-200}
jobs=${2:-4}

scripts/build.sh release mistvale-playtest mistvale-server
build/release/bin/mistvale-playtest kills --runs "$runs" --jobs "$jobs" --seed "${SEED:-1}"
