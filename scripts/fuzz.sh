#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for SECONDS each (default 20), each
# on a copy of its seed corpus in tests/fuzz/corpus/NAME, so the committed seeds
# stay as they are. Fails when a target finds a crash; the input that crashed is
# kept in BUILD/fuzz-artifacts/NAME/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-20}
build=$(realpath "${2:-build-fuzz}")
status=0
for target in "$build"/*_fuzz; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  work=$(mktemp -d)
  artifacts="$build/fuzz-artifacts/$name"
  mkdir -p "$artifacts" "$work/corpus" "$work/run"
  if [ -d "tests/fuzz/corpus/$name" ]; then cp -r "$root/tests/fuzz/corpus/$name/." "$work/corpus/"; fi
  echo "== $name: $seconds s"
  # The targets run in a scratch folder of their own: whatever they write lands there.
  if (cd "$work/run" && "$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$work/corpus" 2>"$work/log"); then
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$work/log" || true
  else
    status=1
    tail -n 60 "$work/log"
    echo "== $name found a crash: see $artifacts"
  fi
  rm -rf "$work"
done
exit $status
