#!/usr/bin/env bash
# Fails when a tracked C++ file (the VST 2 shim aside) is not as .clang-format writes it; the
# differences are printed. To fix them: bash scripts/check-format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format >/dev/null || bash scripts/install-deps.sh
files=()
while IFS= read -r -d '' file; do
    files+=("$file")
done < <(git ls-files -z -- '*.h' '*.cpp' ':!:vst2/*')

if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
clang-format --dry-run --Werror "${files[@]}"
echo "check-format: ${#files[@]} files as .clang-format writes them"
