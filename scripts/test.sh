#!/usr/bin/env bash
# What CI runs: the layering and formatting checks, then every test in the normal build and
# in the sanitizer build, both with warnings as errors, the kill matrix of gsimport's
# installs, then every fuzz target for 20 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
scripts/check-layers.sh
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGS_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")
scripts/kill-matrix.sh build/bin/gsimport
cmake -S . -B build-san -DGS_SANITIZE=ON -DGS_BENCHMARKS=OFF -DGS_WERROR=ON >/dev/null
cmake --build build-san -j"$jobs"
(cd build-san && ctest --output-on-failure -j"$jobs")
scripts/fuzz.sh 20
