#!/usr/bin/env bash
# Builds the page-call decoder's fuzz target with clang (libFuzzer, address and undefined-behaviour
# sanitizers), replays the committed corpus and then fuzzes for a bounded time.
#   tools/fuzz.sh [SECONDS]   (default 20; the test command uses the default, run longer by hand,
#                              e.g. tools/fuzz.sh 3600; new findings go to build/fuzz/yeni/)
set -euo pipefail
cd "$(dirname "$0")/.."
sure="${1:-20}"
cikti=build/fuzz
mkdir -p "$cikti/yeni" "$cikti/dis"
[ -d "$cikti/dis/nlohmann" ] || cp -r "$(dirname "$(find /usr/include -path '*/nlohmann/json.hpp' | head -1)")" "$cikti/dis/"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -Isrc -I"$cikti/dis" tests/fuzz/cagri_fuzz.cpp src/host/baglama.cpp src/ortak/json_hizli.cpp src/ortak/metin.cpp \
    src/ortak/gunluk.cpp src/window/yerlesim.cpp src/ortak/klasor.cpp src/ortak/klasor_posix.cpp src/ortak/yol.cpp src/ortak/dosya_posix.cpp \
    -o "$cikti/cagri_fuzz"
# Replay: every committed input must pass.
"$cikti/cagri_fuzz" -runs=0 tests/fuzz/korpus 2>"$cikti/tekrar.log" || { tail -40 "$cikti/tekrar.log"; exit 1; }
echo "corpus replayed: $(ls tests/fuzz/korpus | wc -l) inputs"
# Bounded fuzzing from the corpus; the log (which names the calls) stays out of the output.
if ! "$cikti/cagri_fuzz" -max_total_time="$sure" -max_len=4096 -timeout=10 -artifact_prefix="$cikti/" \
        "$cikti/yeni" tests/fuzz/korpus >"$cikti/fuzz.log" 2>&1; then
    grep -v "invalid RPC message" "$cikti/fuzz.log" | tail -40
    exit 1
fi
grep -E "^Done|stat::number_of_executed_runs" "$cikti/fuzz.log" | tail -1 || true
echo "fuzzing passed (${sure} s)"
