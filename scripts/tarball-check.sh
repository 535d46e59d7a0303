#!/usr/bin/env bash
# Makes the source tarball, unpacks it where there is no git, builds its release and runs its tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tarball=$("$root/scripts/make-tarball.sh" "$work")
mkdir "$work/unpacked"
tar -xzf "$tarball" -C "$work/unpacked"
source=$(echo "$work"/unpacked/mistvale-*)
diff <(git -C "$root" ls-files | sort) <(cd "$source" && find . -type f -printf '%P\n' | sort) ||
  { echo "Tarball check failed: it should hold exactly the committed files"; exit 1; }
! grep -q 'Format:' "$source/dist/release-date" ||
  { echo "Tarball check failed: it should carry its commit's date"; exit 1; }

cd "$source"
! git rev-parse --git-dir >/dev/null 2>&1 || { echo "Tarball check failed: a git folder is above it"; exit 1; }
# With every core unless the caller sets fewer; ccache keeps a build of the same sources quick.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
CMAKE_BUILD_PARALLEL_LEVEL=$jobs scripts/build.sh release
ctest --preset release --parallel "$jobs"
echo "Tarball check passed: $(basename "$tarball")"
