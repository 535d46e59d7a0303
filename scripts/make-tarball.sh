#!/usr/bin/env bash
# Usage: make-tarball.sh [FOLDER]. Makes mistvale-VERSION.tar.gz of the files committed at HEAD, in
# FOLDER (default: the current one), and prints its path. VERSION is the project's in CMakeLists.txt.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(cd "${1:-.}" && pwd)

version=$(sed -nE 's/^project\(Mistvale VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt")
[[ -n $version ]] || { echo "make-tarball: no project version in CMakeLists.txt" >&2; exit 1; }
if [[ -n $(git -C "$root" status --porcelain --untracked-files=no) ]]; then
  echo "make-tarball: changes not committed are left out" >&2
fi
tarball=$out/mistvale-$version.tar.gz
git -C "$root" archive --format=tar.gz --prefix="mistvale-$version/" -o "$tarball" HEAD
echo "$tarball"
