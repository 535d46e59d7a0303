#!/usr/bin/env bash
# Plays levels from all over the campaign with random taps in the sanitized build, one hero after
# another, then the whole game with the server up, down, slow and dropping replies, and fails on a
# run that ends stuck, in error or with the device and the server apart, and on any sanitizer
# report.
# Usage: monkey-check.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-4}

scripts/build.sh sanitize
playtest=build/sanitize/bin/mistvale-playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1

failed=0
# Three neighbouring levels for each hero, a hundred apart, and the second version of level 34.
for hero in 1 2 3 4 5 6 7 8 9; do
  from=$((hero * 103 - 60))
  "$playtest" levels --from $from --to $((from + 2)) --runs 1 --seed $((hero * 7919)) --hero $hero \
    --player monkey --jobs "$jobs" >>"$work/runs.jsonl" 2>>"$work/log.txt" || failed=1
done
"$playtest" levels --from 34 --file content/levels/level34a.json --runs 3 --seed 34 \
  --player monkey --jobs "$jobs" >>"$work/runs.jsonl" 2>>"$work/log.txt" || failed=1

# Thirty runs of the whole game, a game minute each, the server's four modes in turn.
"$playtest" monkey --runs 30 --seed 40 --minutes 1 --jobs "$jobs" \
  >>"$work/runs.jsonl" 2>>"$work/log.txt" || failed=1

runs=$(wc -l <"$work/runs.jsonl")
unsound=$(grep -vc '"result":"\(won\|lost\|sound\)"' "$work/runs.jsonl" || true)
reports=$(grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: .*Sanitizer' \
  "$work/log.txt" || true)
echo "Monkey check: $runs runs, $unsound stuck or in error, $reports sanitizer reports"
if ((failed || unsound || reports || runs < 60)); then
  grep -v '"result":"\(won\|lost\|sound\)"' "$work/runs.jsonl" || true
  grep -E -A30 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/log.txt" | head -200 || true
  exit 1
fi
