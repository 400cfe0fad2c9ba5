#!/bin/sh
# Builds the fuzz targets with clang and libFuzzer and runs each one for the given time.
#   fuzz/run.sh [seconds per target] [build folder] [target ...]
# Defaults: 600 seconds, build-fuzz at the top of the checkout, every target. Each target starts
# from its committed seeds (fuzz/corpus/<target>); the project targets also from the files the
# seeds program writes. The corpus each run grows, and any crash, stays in
# <build folder>/fuzz-work/<target>; the summary lists executions and coverage per target.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
seconds=${1:-600}
build=${2:-$root/build-fuzz}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] && shift
targets=${*:-"project_fuzz project_after_load_fuzz archive_fuzz datafile_fuzz systemhydronic_fuzz profilestore_fuzz
  electricaldata_fuzz fluid_fuzz moistair_fuzz supply_fuzz manufacturerpreferred_fuzz annotationtypehidden_fuzz"}
jobs=${FUZZ_BUILD_JOBS:-3}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_CXX_COMPILER=clang++ -DVT_FUZZ=ON -DVT_BUILD_TESTS=OFF -DVT_BUILD_BENCH=OFF >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j "$jobs" --target project_fuzz_seeds systemhydronic_fuzz_seeds $targets

work=$build/fuzz-work
summary=$work/summary.txt
mkdir -p "$work"
: >"$summary"
for target in $targets; do
  corpus=$work/$target/corpus
  mkdir -p "$corpus" "$work/$target/crashes"
  if [ -d "$here/corpus/$target" ]; then
    cp -n "$here/corpus/$target"/* "$corpus"/ 2>/dev/null || true
  fi
  case $target in
  project_fuzz | project_after_load_fuzz) "$build/fuzz/project_fuzz_seeds" "$corpus" ;;
  systemhydronic_fuzz) "$build/fuzz/systemhydronic_fuzz_seeds" "$corpus" ;;
  esac
  log=$work/$target/run.log
  echo "== $target: $seconds s"
  status=0
  "$build/fuzz/$target" "$corpus" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$work/$target/crashes/" >"$log" 2>&1 || status=$?
  # The last status line carries the coverage (cov: edges, ft: features) and the corpus size.
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
  runs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}' || true)
  echo "$target: exit $status, runs ${runs:-?}; $last" | tee -a "$summary"
done
echo "summary: $summary"
