#!/usr/bin/env bash
# `make bench`: the viewer beside less in tmux (tables of bytes, times and peak
# RSS), then the instructions of the Down and PgDn paths under callgrind, which
# stay the same on a busy machine. Markdown on standard output.
#   bench.sh BUILD_FOLDER
set -euo pipefail
build=${1:?usage: bench.sh BUILD_FOLDER}
keys=50

for tool in tmux less iconv valgrind; do
  command -v "$tool" >/dev/null || { echo "bench: $tool is not installed (make setup installs it)" >&2; exit 1; }
done
for program in terminal_bench key_instructions; do
  [ -x "$build/$program" ] || { echo "bench: $build/$program is missing (is valgrind installed? then re-run cmake on $build)" >&2; exit 1; }
done
started=$(date +%s)

# BENCH_ARGS reaches terminal_bench, e.g. BENCH_ARGS="--runs 9 --modules 1".
"$build/terminal_bench" "$build" ${BENCH_ARGS:-}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Median, min and max of the numbers on standard input, one a line.
spread() {
  sort -n | awk '{ v[NR] = $1 } END {
    if (NR == 0) exit 1
    printf "%d (%d–%d)", v[int((NR + 1) / 2)], v[1], v[NR] }'
}

echo "## Instructions per key (callgrind)"
echo
echo "The key's command, the position indicator and the draw onto a pseudo-terminal, in-process;"
echo "$keys keys each, median (min–max) of the instructions per key, and the median bytes written."
echo
echo "| module | terminal | key | instructions per key | bytes per key |"
echo "|---|---|---|---|---|"
for module in 1 2 3; do
  for rows in 25 50; do
    run="$scratch/m$module-$rows"
    mkdir "$run"
    if ! valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$run/callgrind.%p" \
        "$build/key_instructions" --module "$module" --rows "$rows" --keys "$keys" >"$run/bytes" 2>"$run/valgrind"; then
      cat "$run/valgrind" "$run/bytes" >&2
      echo "bench: key_instructions failed under callgrind (module $module, 80x$rows)" >&2
      exit 1
    fi
    for key in Down PgDn; do
      counts=$(awk -v key="$key" '/^desc: Trigger: Client Request: / { dumped = $5 }
        /^totals:/ { if (dumped == key) print $2; dumped = "" }' "$run"/callgrind.*)
      [ "$(echo "$counts" | wc -l)" -eq "$keys" ] || { echo "bench: callgrind did not dump $keys $key keys" >&2; exit 1; }
      bytes=$(awk -v key="$key:" '$1 == key { print $3 }' "$run/bytes")
      echo "| $module | 80x$rows | $key | $(echo "$counts" | spread) | $bytes |"
    done
  done
done
echo
echo "make bench took $(( $(date +%s) - started )) s."
