#!/usr/bin/env bash
# Formats all C++ sources. With --check, only reports the files that differ.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ "${1:-}" != --check ]] || mode=(--dry-run --Werror)
find src tools tests \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 40 -P "$(nproc)" clang-format "${mode[@]}"
