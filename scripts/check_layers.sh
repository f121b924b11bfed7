#!/usr/bin/env bash
# Keeps the layers of src/ pointing one way: fails when a file includes a header from a folder
# above its own (or beside it on the same layer), when a folder's CMake file names a library
# above it, or when a folder under src/ has no layer. The order is read from the "Layout"
# section of README.md, top layer first, one layer a line, folders of a layer separated by
# single spaces.
#   scripts/check_layers.sh [project folder]
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"

declare -A level=()
layers="$(sed -n '/^## Layout/,/^## [^L]/p' "$root/README.md" | grep -E '^    [a-z]' | sed -E 's/^    //; s/  .*//')"
if [ -z "$layers" ]; then
  echo "check_layers: no layer table in the Layout section of $root/README.md" >&2
  exit 2
fi
count="$(printf '%s\n' "$layers" | wc -l)"
n=0
while read -r line; do
  for folder in $line; do level[$folder]=$((count - n)); done
  n=$((n + 1))
done <<<"$layers"

failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}
# Whether the file of folder `from` may use folder `to`: its own folder or one on a lower layer.
allowed() { [ "$1" = "$2" ] || { [ -n "${level[$2]:-}" ] && [ "${level[$2]}" -lt "${level[$1]}" ]; }; }

for dir in "$root"/src/*/; do
  folder="$(basename "$dir")"
  if [ -z "${level[$folder]:-}" ]; then
    fail "src/$folder: a folder with no layer in the README's Layout section"
    continue
  fi
  while IFS=: read -r file line target; do
    allowed "$folder" "$target" || fail "${file#"$root"/}:$line: includes a header of $target, which is not below $folder"
  done < <(grep -HnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z_]+/' "$dir"*.h "$dir"*.cpp 2>/dev/null |
           sed -E 's/#[[:space:]]*include[[:space:]]*"//; s/\/$//; s/:[[:space:]]*/:/2')
  if [ -f "$dir/CMakeLists.txt" ]; then
    while IFS=: read -r line target; do
      allowed "$folder" "$target" || fail "src/$folder/CMakeLists.txt:$line: names brak_$target, which is not below $folder"
    done < <(grep -noE 'brak_[a-z]+' "$dir/CMakeLists.txt" | grep -v ':brak_library$' | sed 's/brak_//')
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "check_layers: $failures upward dependencies (see the Layout section of README.md)" >&2
  exit 1
fi
echo "check_layers: every include and library of src/ points down"
