#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, or says which line to run.
set -euo pipefail
packages=(
    build-essential cmake pkg-config clang-format clang-tidy
    libsdl2-dev libx11-dev libpng-dev zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    console-setup-linux
    xvfb xauth xdotool tmux
    mandoc
    dpkg-dev debootstrap lintian
)
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq || true
    apt-get install -y --no-install-recommends "${missing[@]}"
else
    echo "Some packages the build needs are missing. Install them with:"
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
fi
