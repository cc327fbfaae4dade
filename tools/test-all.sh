#!/usr/bin/env bash
# Every test: installs what is missing, builds both presets, runs the Linux tests, the Windows
# tests under Wine (Xvfb and the prefix are a ctest fixture) and the page tests (Node, headless Chromium).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/kur.sh hepsi

# Habits before the build: JavaScript lint (ESLint's recommended rules, eslint.config.mjs) and the
# C++ sources in their format (.clang-format, Debian's clang-format 14).
npx --no-install eslint .
git ls-files -z 'src/*.cpp' 'src/*.hpp' 'tests/*.cpp' 'tests/*.hpp' 'bench/*.cpp' | xargs -0 clang-format --dry-run --Werror

cmake --preset linux
cmake --build --preset linux
ctest --preset linux
# The page-call decoder under libFuzzer: the committed corpus, then a short bounded run.
bash tools/fuzz.sh

cmake --preset windows
cmake --build --preset windows
ctest --preset windows

# Pages in Node and in headless Chromium.
node --test --test-timeout=300000 tests/pages/

echo "All tests passed."
