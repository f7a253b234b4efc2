#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, or says which line to run; then
# the npm packages of the door-only web page (xterm.js, and playwright-core for the browser
# tests) from its committed package-lock.json.
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(
    build-essential cmake pkg-config clang-format clang-tidy
    libsdl2-dev libx11-dev libpng-dev zlib1g-dev libsodium-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    console-setup-linux
    xvfb xauth xdotool tmux binkd
    mandoc
    dpkg-dev debootstrap lintian
    chromium websocketd tidy w3m
)
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
# Node.js and npm may come from another source than Debian's packages: their commands are
# enough.
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq || true
        apt-get install -y --no-install-recommends "${missing[@]}"
    else
        echo "Some packages the build needs are missing. Install them with:"
        echo "  sudo apt-get install ${missing[*]}"
        exit 1
    fi
fi

# npm ci again only when the lock file changed since the last install.
door=web/door
if [ ! -f "$door/node_modules/.package-lock.json" ] ||
    [ "$door/package-lock.json" -nt "$door/node_modules/.package-lock.json" ]; then
    (cd "$door" && npm ci --no-audit --no-fund)
fi
