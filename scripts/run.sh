#!/usr/bin/env bash
# Builds the programs and the tools (no tests, no benchmarks) and starts the system on the
# demo data set in ./run (made on first use).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target programs
if [ ! -f run/SETUP.REC ]; then
    build/bin/gsimport --demo --force run
fi
cd run
exec ../build/bin/gstart
