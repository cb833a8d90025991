#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer with the address and undefined-behaviour
# sanitizers) in build-fuzz and runs every target for SECONDS each (default 60), one after
# the other. Each target starts from its committed seeds, the inputs of past findings and
# the seeds made from the demo league, and keeps what it learns in build-fuzz/corpus/NAME.
# A crash, a hang (an input taking over a second), a leak or a sanitizer report stops the
# target; the input is left in build-fuzz/findings/NAME/ and the script fails.
#
# scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
root=$(pwd)
build=$root/build-fuzz
jobs=$(nproc)
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DGS_FUZZ=ON -DGS_WERROR=ON \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs" --target fuzz_all
rm -rf "$build/seeds"
"$build/bin/fuzz_seeds" "$build/seeds" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    # A target is a file of fuzz/ that defines the fuzzer's entry.
    for source in $(grep -l 'LLVMFuzzerTestOneInput(.*) {' fuzz/*.cpp); do
        name=$(basename "$source" .cpp)
        [ -x "$build/bin/fuzz_$name" ] && targets+=("$name")
    done
fi

# The targets write their files into a scratch directory under TMPDIR: memory when there is.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

failed=0
for name in "${targets[@]}"; do
    corpus=$build/corpus/$name
    findings=$build/findings/$name
    mkdir -p "$corpus" "$findings"
    dirs=("$corpus")
    for d in "$root/fuzz/seeds/$name" "$root/fuzz/regressions/$name" "$build/seeds/$name"; do
        [ -d "$d" ] && dirs+=("$d")
    done
    options=(-max_total_time="$seconds" -timeout=1 -rss_limit_mb=4096 -print_final_stats=1
             -artifact_prefix="$findings/")
    [ -f "fuzz/dictionaries/$name.dict" ] && options+=(-dict="$root/fuzz/dictionaries/$name.dict")
    echo "== fuzz_$name for ${seconds}s"
    if ! (cd "$findings" && "$build/bin/fuzz_$name" "${options[@]}" "${dirs[@]}" \
            >"$build/fuzz_$name.log" 2>&1); then
        failed=1
        echo "fuzz_$name found a fault: input in $findings/, log in $build/fuzz_$name.log"
        tail -n 40 "$build/fuzz_$name.log"
    fi
    grep -E '^stat::(number_of_executed_units|new_units_added)|cov: ' "$build/fuzz_$name.log" \
        | tail -n 3 || true
done
exit $failed
