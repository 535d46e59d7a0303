#!/usr/bin/env bash
# Films every screen and popup of the level and the menu, one subject to a script of
# tools/playtest/film/, into OUT_DIR/SUBJECT/. The same build films the same pictures, so two such
# folders, taken before and after a change, show what it changed on screen:
#   mistvale-playtest compare BEFORE AFTER
# Usage: film-screens.sh OUT_DIR [--bin DIR] [SUBJECT...]
# DIR holds mistvale-playtest (default build/release/bin); JOBS scripts run at a time (default nproc).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: film-screens.sh OUT_DIR [--bin DIR] [SUBJECT...]"
(($# >= 1)) || { echo "$usage" >&2; exit 2; }
out=$1
shift
bin=$root/build/release/bin
subjects=()
while (($#)); do
  case $1 in
    --bin) (($# >= 2)) || { echo "$usage" >&2; exit 2; }; bin=$2; shift 2 ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) subjects+=("$1"); shift ;;
  esac
done
[[ -x $bin/mistvale-playtest ]] || { echo "film-screens.sh: no mistvale-playtest in $bin" >&2; exit 2; }
playtest=$(cd "$bin" && pwd)/mistvale-playtest
((${#subjects[@]})) || subjects=($(cd "$root/tools/playtest/film" && basename -s .play -- *.play))
mkdir -p "$out"
out=$(cd "$out" && pwd)

# Each subject films into a folder of its own, emptied first, so that a picture that a script no
# longer takes does not linger and pass for one it took.
film() {
  local subject=$1 folder=$out/$1
  rm -rf "$folder"
  mkdir -p "$folder"
  if (cd "$folder" && "$playtest" script "$root/tools/playtest/film/$subject.play" >log.txt 2>&1); then
    echo "filmed $subject"
  else
    echo "FAILED $subject: $(grep -m1 'mistvale-playtest:' "$folder/log.txt" || tail -1 "$folder/log.txt")"
    return 1
  fi
}
export -f film
export out playtest root
printf '%s\n' "${subjects[@]}" | xargs -P "${JOBS:-$(nproc)}" -I{} bash -c 'film {}'
