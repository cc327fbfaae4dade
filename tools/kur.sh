#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks for building and testing (as root, or with sudo).
# Usage: tools/kur.sh calistir|linux|hepsi
#   calistir: building and running the Linux programs only (no tests, no Node.js)
set -euo pipefail
cd "$(dirname "$0")/.."

paketler=(cmake make g++ pkg-config nlohmann-json3-dev libcpp-httplib-dev libcurl4-openssl-dev chromium ca-certificates)
if [ "${1:-hepsi}" != calistir ]; then
    paketler+=(clang clang-format libclang-rt-14-dev libgtest-dev googletest nodejs npm zbar-tools poppler-utils openssl)
fi
if [ "${1:-hepsi}" = hepsi ]; then
    paketler+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 osslsigncode zip unzip wine wine64 xvfb xauth)
fi

eksik=()
for p in "${paketler[@]}"; do
    # A program already on PATH (Node from elsewhere, say) counts as present.
    case "$p" in
        nodejs) command -v node >/dev/null 2>&1 && continue ;;
        npm) command -v npm >/dev/null 2>&1 && continue ;;
        cmake) command -v cmake >/dev/null 2>&1 && continue ;;
        chromium) command -v chromium >/dev/null 2>&1 && continue ;;
    esac
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || eksik+=("$p")
done
if [ ${#eksik[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    echo "Installing: ${eksik[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${eksik[@]}"
fi

[ "${1:-hepsi}" = calistir ] && exit 0

# playwright-core needs Node.js 20 or newer (Debian 12's own nodejs package is 18).
if [ "$(node -p 'process.versions.node.split(".")[0]')" -lt 20 ]; then
    echo "Node.js 20 or newer is needed for the page tests (found $(node --version))." >&2
    exit 1
fi

# The page tests' one npm dependency (playwright-core drives Debian's chromium; no browser download).
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules ]; then
    npm ci --no-audit --no-fund
fi
