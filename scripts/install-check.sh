#!/usr/bin/env bash
# Usage: install-check.sh [OUT]. Installs the release build into a fresh prefix, validates what a
# desktop and systemd read of it, starts the installed game with an empty home in a real window up
# to the first level, and wins that level on the installed content. Screenshots go to OUT
# (default: build/install-check). Run it under a display of its own:
# xvfb-run -a scripts/install-check.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/build/install-check}" && cd "${1:-$root/build/install-check}" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
id=org.mistvale.Mistvale
prefix=$work/prefix

fail() {
  echo "Install check failed: $1"
  cat "$work"/*.txt 2>/dev/null || true
  exit 1
}

"$root/scripts/build.sh" release
cmake --install "$root/build/release" --prefix "$prefix" >"$work/install.txt"

# What lands where.
for file in bin/mistvale bin/mistvale-server share/applications/$id.desktop \
  share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
  lib/systemd/system/mistvale-server.service; do
  [[ -s $prefix/$file ]] || fail "the install has no $file"
done
for folder in content content-storage; do
  [[ -n $(ls -A "$prefix/share/mistvale/$folder") ]] || fail "the install has no $folder"
done
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ $(identify -format '%m %wx%h' "$icon") == "PNG ${size}x${size}" ]] ||
    fail "the ${size} px icon is not a PNG of that size"
done

# Each validator passes with nothing to say.
desktop-file-validate "$prefix/share/applications/$id.desktop" >"$work/desktop.txt" 2>&1 ||
  fail "desktop-file-validate refused the desktop entry"
[[ ! -s $work/desktop.txt ]] || fail "desktop-file-validate has remarks"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
  fail "appstreamcli refused the AppStream file"
systemd-analyze verify "$prefix/lib/systemd/system/mistvale-server.service" >"$work/unit.txt" 2>&1 ||
  fail "systemd-analyze refused the unit"
[[ ! -s $work/unit.txt ]] || fail "systemd-analyze has remarks on the unit"
grep -q "^ExecStart=$prefix/bin/mistvale-server .*--storage $prefix/share/mistvale/content-storage" \
  "$prefix/lib/systemd/system/mistvale-server.service" || fail "the unit does not start the install"
rm "$work"/*.txt

# The installed game, as a new player starts it: from nothing but an empty home.
home=$work/home
mkdir "$home"
touch "$work/before-the-game"
sleep 1
as_new_player=(env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME
  -u XDG_RUNTIME_DIR HOME="$home")
(cd "$work" && exec "${as_new_player[@]}" "$prefix/bin/mistvale" --window 360x640) \
  2>"$work/log.txt" &
running=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name Mistvale) || fail "no window opened"
# Usage: screen NAME WHAT [BEFORE]: a screenshot of the whole display, which must show something,
# and something else than the screenshot BEFORE.
screen() {
  import -window root "$out/$1"
  [[ $(convert "$out/$1" -format '%[fx:standard_deviation>0.05]' info:) == 1 ]] ||
    fail "$2 shows nothing"
  [[ -z ${3:-} ]] && return
  local change
  change=$(compare -metric RMSE "$out/$3" "$out/$1" null: 2>&1 | sed -E 's/.*\((.*)\)/\1/') || true
  awk -v change="$change" 'BEGIN { exit !(change > 0.05) }' || fail "$2 did not come after $3"
}
# The buttons' centres, in the 360 x 640 window.
sleep 7
screen installed_consent.png "the consent"
xdotool mousemove --window "$window" 180 495 click 1
sleep 2
screen installed_play.png "the start screen" installed_consent.png
xdotool mousemove --window "$window" 180 483 click 1
sleep 3
screen installed_level1.png "the first level" installed_play.png
kill -TERM $running || fail "the game did not keep running"
wait $running || fail "the game did not quit cleanly"
! grep -qE '^[0-9:.]+ error:' "$work/log.txt" || fail "the game logged an error"
[[ -s $home/.local/share/mistvale/save.db ]] || fail "nothing was saved in the home's data folder"
diff -rq "$prefix/share/mistvale/content-storage" "$home/.local/share/mistvale/server/storage" \
  >/dev/null || fail "the game's own server does not serve the installed content storage"
[[ -z $(find "$prefix" -newer "$work/before-the-game") ]] ||
  fail "the game wrote into its install: $(find "$prefix" -newer "$work/before-the-game")"
rm "$work/log.txt"

# The scripted win, by the playtest tool on the installed content and another empty home: the
# tool finds content from its own place, as the installed game does.
mkdir -p "$work/tool/bin" "$work/tool-home"
cp "$root/build/release/bin/mistvale-playtest" "$work/tool/bin/"
ln -s "$prefix/share" "$work/tool/share"
cat >"$work/win.play" <<'PLAY'
screen 360 640
wait 4.5
expect /scene "LoginScene"
shot playtest_consent.png
tap Accept
wait 1.5
expect /preferences/gdpr_consent_confirmed 1
tap PlayButton
wait 2
expect /scene "Match3Scene"
shot playtest_level1.png
auto 100
wait 20
shot playtest_won.png
tap TapToContinue
wait 6
expect /scene "MainMenuScene"
shot playtest_menu.png
PLAY
(cd "$out" && "${as_new_player[@]}" HOME="$work/tool-home" "$work/tool/bin/mistvale-playtest" \
  script --save "$work/tool-home/.local/share/mistvale" "$work/win.play") >"$work/win.txt" 2>&1 ||
  fail "the playtest tool did not win the first level on the installed content"
[[ -z $(find "$prefix" -newer "$work/before-the-game") ]] || fail "the win wrote into the install"
echo "Install check passed; screenshots in $out"
