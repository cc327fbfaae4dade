#!/usr/bin/env bash
# Builds the Linux programs and starts RAFLİN. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/kur.sh linux
cmake --preset linux >/dev/null
cmake --build --preset linux --target raflin
exec build/linux/bin/raflin "$@"
