#!/usr/bin/env bash
# Checks that includes point down the layers only: console and data at the bottom, then
# stats, lib and forms, then the programs and tools, each a leaf that includes no other
# program's folder. Tests, benchmarks and fuzzers may include anything. Prints every
# include that breaks the rule and exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The folders each folder may include besides itself.
allowed() {
    case "$1" in
        console | data) echo "" ;;
        stats) echo "data console" ;;
        lib) echo "data console stats" ;;
        forms) echo "data console stats lib" ;;
        *) echo "data console stats lib forms" ;;
    esac
}

status=0
while IFS= read -r file; do
    folder=${file%%/*}
    case "$folder" in tests | bench | fuzz) continue ;; esac
    [ "$folder" = "$file" ] && continue
    may=" $(allowed "$folder") $folder "
    while IFS= read -r line; do
        target=${line#*\"}
        target=${target%%/*}
        if [[ "$may" != *" $target "* ]]; then
            echo "$file: $line"
            status=1
        fi
    done < <(grep -E '^#include "[^"/]+/' "$file" || true)
done < <(git ls-files '*.cpp' '*.h')
exit $status
