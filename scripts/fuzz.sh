#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz, and runs each on its seed corpus for a bounded time. Fails on any crash, leak,
# timeout or sanitizer finding; the failing input is left in build-fuzz/artifacts/.
# Options: --seconds N (per target, default 60), --build-dir DIR.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
build_dir="build-fuzz"
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds="$2"; shift 2 ;;
        --build-dir) build_dir="$2"; shift 2 ;;
        *) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    esac
done

bash scripts/install-deps.sh

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DTW_SANITIZE=fuzzer-no-link,address,undefined -DTW_WARNINGS_AS_ERRORS=ON \
    -DTW_BUILD_FUZZERS=ON -DTW_BUILD_TESTS=OFF -DTW_BUILD_BENCHMARKS=OFF
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(bash scripts/build-jobs.sh)}"
cmake --build "$build_dir" --target state_fuzzer

export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/.ci/lsan.supp:print_suppressions=0}"

# Seeds of the state fuzzer: the default bank's chunk, a program chunk, copies of another
# version, and copies cut short of their layouts. The first byte of each seed chooses the
# setters that get the rest: 1 the bank setter, 2 the program setter, 3 both.
seeds="$build_dir/fuzz-seeds/state"
rm -rf "$seeds"
mkdir -p "$seeds"
bank="$build_dir/fuzz-seeds/bank.chunk"
program="$build_dir/fuzz-seeds/program.chunk"
tail -c 7808 resources/defaultBank.fxb > "$bank"
tail -c 7804 "$bank" > "$program"
seed() { # NAME SETTERS, then the chunk on standard input
    { printf "\\$(printf '%03o' "$2")"; cat; } > "$seeds/$1"
}
seed bank 1 < "$bank"
seed program 2 < "$program"
seed bank-as-both 3 < "$bank"
{ printf '\001'; tail -c +2 "$bank"; } | seed bank-version-1 1
{ head -c 4 "$bank"; printf '\001'; tail -c +6 "$bank"; } | seed bank-program-version-1 1
{ printf '\001'; tail -c +2 "$program"; } | seed program-version-1 2
for n in 3 4 8 100 7803 7807; do
    head -c "$n" "$bank" | seed "bank-$n" 1
done
for n in 3 100 7803; do
    head -c "$n" "$program" | seed "program-$n" 2
done

corpus="$build_dir/fuzz-corpus/state"
artifacts="$build_dir/artifacts"
mkdir -p "$corpus" "$artifacts"
fuzzer="$(find "$build_dir" -type f -name state_fuzzer -perm -u+x -print -quit)"
"$fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=20 -print_final_stats=1 \
    -artifact_prefix="$artifacts/state-" "$corpus" "$seeds"
echo "fuzz.sh: state_fuzzer ran ${seconds}s without a finding"
