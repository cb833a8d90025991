#!/usr/bin/env bash
# Installs the packages the build and the tests need, when any is missing.
set -euo pipefail
packages=(cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libncurses-dev libvterm-dev sqlite3 libsqlite3-dev clang-format git
          libcairo2-dev libfontconfig-dev fonts-dejavu-core poppler-utils
          clang libclang-rt-14-dev strace)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
