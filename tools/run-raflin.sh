#!/usr/bin/env bash
# Builds the Linux programs (without the tests) and starts RAFLİN. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/kur.sh calistir
cmake -S . -B build/calistir -DCMAKE_BUILD_TYPE=Release -DORVIKA_TESTLER=OFF >/dev/null
cmake --build build/calistir --target raflin -j"$(nproc)"
exec build/calistir/bin/raflin "$@"
