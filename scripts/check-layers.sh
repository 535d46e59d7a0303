#!/usr/bin/env bash
# Fails on any include in src/ that the layer table of docs/architecture.md forbids, and on any
# folder of src/ that the table does not place. Usage: check-layers.sh [SOURCE-ROOT]
set -euo pipefail
cd "$(dirname "$0")/.."
src=${1:-src}
map=docs/architecture.md

[[ -d $src ]] || { echo "check-layers: no folder $src" >&2; exit 2; }
grep -q '^<!-- layers -->$' "$map" || { echo "check-layers: $map has no layer table" >&2; exit 2; }

# Every file, then every quoted include of another folder, as "file<TAB>line<TAB>include".
files=$(cd "$src" && find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)
includes=$(cd "$src" && grep -nH '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' $files |
  sed -E 's|^([^:]+):([0-9]+):.*#[[:space:]]*include[[:space:]]*"([^"]+)".*|\1\t\2\t\3|' || true)

awk -F'\t' -v map="$map" -v files="$files" '
  # The table: one row a layer, "| name | folder/ folder/ | layer layer |".
  function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
  BEGIN {
    while ((getline line < map) > 0) {
      if (line == "<!-- layers -->") { inTable = 1; continue }
      if (line == "<!-- /layers -->") break
      if (!inTable || line !~ /^\|/ || line ~ /^\| *(layer|---)/) continue
      n = split(line, cell, "|")
      name = trim(cell[2])
      layers[name] = 1
      split(trim(cell[3]), folders, " ")
      for (i in folders) owner[folders[i]] = name
      allowed[name, name] = 1
      count = split(trim(cell[4]), uses, " ")
      for (i = 1; i <= count; ++i) {
        if (!(uses[i] in layers)) lateUse[name] = lateUse[name] " " uses[i]
        allowed[name, uses[i]] = 1
      }
    }
    for (name in lateUse) {
      split(trim(lateUse[name]), uses, " ")
      for (i in uses) if (!(uses[i] in layers)) {
        printf "%s: layer %s may include %s, which is no layer\n", map, name, uses[i]
        failed = 1
      }
    }
    total = split(files, list, "\n")
    for (i = 1; i <= total; ++i) if (index(list[i], "/") && LayerOf(list[i]) == "") {
      printf "%s: its folder has no layer in %s\n", list[i], map
      failed = 1
    }
  }
  # The layer of the longest folder in the table that the path begins with.
  function LayerOf(path,   folder, best) {
    best = ""
    for (folder in owner) {
      if (index(path, folder) == 1 && length(folder) > length(best)) best = folder
    }
    return best == "" ? "" : owner[best]
  }
  NF == 3 && index($1, "/") {
    from = LayerOf($1); to = LayerOf($3)
    if (from == "" || to == "" || allowed[from, to]) next
    printf "%s:%s: includes \"%s\": %s may not include %s\n", $1, $2, $3, from, to
    failed = 1
  }
  END { exit failed }
' <<<"$includes" || { echo "check-layers: the includes above break the layer map" >&2; exit 1; }
