#!/usr/bin/env bash
# Installs what is missing, builds Tidewheel with its tests, and runs them under a virtual
# display. Options: --sanitize LIST (address,undefined or thread), --build-dir DIR,
# --target NAME (build and run only this test executable; may be repeated).
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=""
build_dir="build"
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
        --sanitize) sanitize="$2"; shift 2 ;;
        --build-dir) build_dir="$2"; shift 2 ;;
        --target) targets+=("$2"); shift 2 ;;
        *) echo "test.sh: unknown option $1" >&2; exit 2 ;;
    esac
done

bash scripts/install-deps.sh

build_type=Release
[ -n "$sanitize" ] && build_type=RelWithDebInfo

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" \
    -DTW_SANITIZE="$sanitize" -DTW_WARNINGS_AS_ERRORS=ON \
    -DTW_BUILD_BENCHMARKS="$([ -z "$sanitize" ] && echo ON || echo OFF)"

export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(bash scripts/build-jobs.sh)}"

if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$build_dir" --target "${targets[@]}"
    filter=(-R "^($(IFS='|'; echo "${targets[*]}"))\$")
else
    cmake --build "$build_dir"
    filter=()
fi

cd "$build_dir"
xvfb-run -a --server-args="-screen 0 1280x1024x24" \
    ctest --output-on-failure --no-tests=error -j "$(nproc)" "${filter[@]}"
