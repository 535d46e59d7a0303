#!/usr/bin/env bash
# Starts the real game in a real window, and checks how it starts, refuses and quits.
# Run it under a display of its own: xvfb-run -a scripts/smoke-test.sh
set -euo pipefail
game=$(dirname "$0")/../build/${PRESET:-release}/bin/mistvale
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "Smoke test failed: $1"
  cat "$work"/*.txt
  exit 1
}

# Usage: expect_refusal WORDS COMMAND...
expect_refusal() {
  ! timeout 30 "${@:2}" 2>"$work/refusal.txt" || fail "it started though it should say \"$1\""
  [[ $(wc -l <"$work/refusal.txt") == 1 ]] || fail "a refusal should be one line"
  grep -q "$1" "$work/refusal.txt" || fail "it should say \"$1\""
}

"$game" --data-dir "$work/save" --window 360x640 2>"$work/log.txt" &
running=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name Mistvale) || fail "no window opened"
xdotool mousemove --window "$window" 180 400 click 1 windowsize "$window" 450 600
sleep 4

expect_refusal "another copy" "$game" --data-dir "$work/save"
expect_refusal "display" env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/other"
expect_refusal "OpenGL" env __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent "$game" --data-dir "$work/other"
mkdir "$work/bin" && cp "$game" "$work/bin/"
expect_refusal "content is missing" "$work/bin/mistvale" --data-dir "$work/other"

kill -TERM $running || fail "the game did not keep running"
wait $running || fail "the game did not quit cleanly"
! grep -qE '^[0-9:.]+ error:' "$work/log.txt" || fail "the game logged an error"
[[ -s $work/save/save.db ]] || fail "nothing was saved"
echo "Smoke test passed"
