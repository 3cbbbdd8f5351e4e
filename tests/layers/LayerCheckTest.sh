#!/usr/bin/env bash
# The layer check on the source tree and on two fixture trees: clean/ (every arrow allowed,
# one allowlisted exception) passes; upward/ (graph -> engine, ui -> product, engine -> the
# embedded bank) fails with one finding for each.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/../../scripts/check-layers.sh"
failures=0

expect() { # NAME EXPECTED-EXIT-CODE OUTPUT-LINE... -- ARGUMENTS...
    local name="$1" code="$2"
    shift 2
    local lines=()
    while [ "$1" != "--" ]; do
        lines+=("$1")
        shift
    done
    shift
    local output status
    output="$(bash "$check" "$@" 2>&1)"
    status=$?
    if [ "$status" -ne "$code" ]; then
        echo "FAIL $name: exit code $status, expected $code"$'\n'"$output"
        failures=$((failures + 1))
    fi
    for line in "${lines[@]}"; do
        if ! grep -qF -- "$line" <<< "$output"; then
            echo "FAIL $name: no line '$line' in"$'\n'"$output"
            failures=$((failures + 1))
        fi
    done
}

expect "the source tree" 0 "follow messaging graph engine dsp ui product" --
expect "a clean tree" 0 "follow" -- --root "$here/clean"
expect "upward includes" 1 \
    "src/graph/Node.h:4: graph includes engine/Engine.h, but engine comes after graph" \
    "src/ui/Editor.h:5: ui includes product/Product.h, but product comes after ui" \
    "src/engine/Engine.h:4: engine includes the resources' BinaryData.h, which only product may" \
    "3 finding(s)" \
    -- --root "$here/upward"
expect "a stale allowlist entry" 1 "'engine/Scope.cpp -> dsp/Voice.h' matches no include" \
    -- --root "$here/upward" --allowlist "$here/clean/scripts/layers-allowlist.txt"

[ "$failures" -eq 0 ] && echo "layer check: all cases passed"
exit $((failures > 0))
