#!/usr/bin/env bash
# Makes a collection of COUNT references with quillmere-cli in DIR (created; never commit
# it): the pictures given imported over and over, every document with its own mix of
# values, blur, black and white, outline, grid and grid lines. For the gallery benchmarks.
#
#   tools/make_collection.sh DIR COUNT PICTURE...
#
# Every CLI save rewrites the whole collection, so 1000 documents take about half an hour.
# For the benchmark's own collection (photo-like pictures, made in seconds and kept in
# DIR/COUNT/collection): build/bench/quillmere_gallery_collection_bench --sizes=COUNT --keep-in=DIR
set -euo pipefail
cli="$(dirname "$0")/../build/src/cli/quillmere-cli"
dir=$1 count=$2
shift 2
files=()
for ((i = 0; i < count; i++)); do
  pictures=("$@")
  files+=("${pictures[i % ${#pictures[@]}]}")
done
mkdir -p "$dir"
"$cli" --data-dir "$dir" import "${files[@]}" >/dev/null
effects=(valuesModel.isValueVisualisationEnabled=true blurModel.isBlurEnabled=true
         adjustModel.isBlackAndWhite=true outlineModel.isOutlineEnabled=true gridModel.isEnabled=true)
for ((i = 0; i < count; i++)); do
  set_args=(gridModel.verticalLinesCount=$((i % 4 + 1)))
  for ((e = 0; e < 5; e++)); do
    if (((i + 1) & (1 << e))); then set_args+=("${effects[e]}"); fi
  done
  "$cli" --data-dir "$dir" set "$i" "${set_args[@]}" >/dev/null
done
