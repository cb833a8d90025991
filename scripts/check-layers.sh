#!/usr/bin/env bash
# Checks that includes point down the layers only: console and data at the bottom, then
# stats, lib and forms, then the programs and tools, each a leaf that includes no other
# program's folder. Tests, benchmarks and fuzzers may include anything. Prints every
# include that breaks the rule and exits 1 when there is one.
#
# lib is five rooms, and every file of lib is in one of them. screen (windows, boxes,
# painted text), dialogue (keys, prompts, messages) and program (start-up, switching, the
# end) are the library's base and use one another: a window that cannot be shown ends the
# program, the missing-file notice starts another, the start-up shows the notice. print
# and choice are built on the base and never on each other; the base uses neither.
set -euo pipefail
cd "$(dirname "$0")/.."

libBase="lib/screen lib/dialogue lib/program"
libRooms="$libBase lib/print lib/choice"

# The folders each folder may include besides itself.
allowed() {
    case "$1" in
        console | data) echo "" ;;
        stats) echo "data console" ;;
        lib/screen | lib/dialogue | lib/program) echo "data console stats $libBase" ;;
        lib/print | lib/choice) echo "data console stats $libBase" ;;
        forms) echo "data console stats $libRooms" ;;
        *) echo "data console stats $libRooms forms" ;;
    esac
}

# The folder a path belongs to: its first folder, or for lib its room ("lib/print").
unit() {
    local folder=${1%%/*}
    if [ "$folder" = lib ]; then
        local rest=${1#lib/}
        case "$rest" in
            */*) folder="lib/${rest%%/*}" ;;
        esac
    fi
    echo "$folder"
}

status=0
while IFS= read -r file; do
    folder=$(unit "$file")
    case "$folder" in tests | bench | fuzz) continue ;; esac
    [ "$folder" = "$file" ] && continue
    if [ "${file%%/*}" = lib ] && [[ " $libRooms " != *" $folder "* ]]; then
        echo "$file: outside the rooms of lib ($libRooms)"
        status=1
    fi
    may=" $(allowed "$folder") $folder "
    while IFS= read -r line; do
        target=${line#*\"}
        target=$(unit "${target%%\"*}")
        if [[ "$may" != *" $target "* ]]; then
            echo "$file: $line"
            status=1
        fi
    done < <(grep -E '^#include "[^"/]+/' "$file" || true)
done < <(git ls-files '*.cpp' '*.h')
exit $status
