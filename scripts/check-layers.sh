#!/usr/bin/env bash
# Checks the includes under src/ against the layer order
#     messaging <- graph <- engine <- dsp <- ui <- product
# A file in src/LAYER/ may include "FOLDER/..." only for its own layer and those to its left;
# the embedded resources ("BinaryData.h", "SkinData.h") only from product. Includes in angle
# brackets (JUCE, the standard library) are not layer includes. The exceptions are written
# one a line in the allowlist as "FROM -> HEADER" (paths below src/, "#" starts a comment);
# an entry that no longer matches an include fails the check too, so the list stays true.
# Options: --root DIR (the tree that holds src/, default this repository), --allowlist FILE
# (default ROOT/scripts/layers-allowlist.txt, when it exists). Exits 1 on any finding.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
allowlist=""
while [ $# -gt 0 ]; do
    case "$1" in
        --root) root="$2"; shift 2 ;;
        --allowlist) allowlist="$2"; shift 2 ;;
        *) echo "check-layers: unknown option $1" >&2; exit 2 ;;
    esac
done
[ -d "$root/src" ] || { echo "check-layers: no src/ folder in $root" >&2; exit 2; }
[ -n "$allowlist" ] || allowlist="$root/scripts/layers-allowlist.txt"

layers=(messaging graph engine dsp ui product)
rank() { # LAYER -> its place in the order, or nothing for a folder that is not a layer
    local i
    for i in "${!layers[@]}"; do
        [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }
    done
}

declare -A allowed=()
declare -A used=()
if [ -f "$allowlist" ]; then
    while IFS= read -r line || [ -n "$line" ]; do
        line="${line%%#*}"
        read -r from arrow header rest <<< "$line" || true
        [ -n "${from:-}" ] || continue
        if [ "${arrow:-}" != "->" ] || [ -z "${header:-}" ] || [ -n "${rest:-}" ]; then
            echo "check-layers: $allowlist: not FROM -> HEADER: $line" >&2
            exit 2
        fi
        allowed["$from -> $header"]=1
    done < "$allowlist"
fi

# An include is allowed by an entry naming the including file or its folder.
isAllowed() { # FILE HEADER
    local from="$1"
    while [ -n "$from" ]; do
        if [ -n "${allowed["$from -> $2"]:-}" ]; then
            used["$from -> $2"]=1
            return 0
        fi
        [ "$from" = "${from%/*}" ] && break
        from="${from%/*}"
    done
    return 1
}

findings=0
report() {
    echo "check-layers: $1"
    findings=$((findings + 1))
}

while IFS= read -r -d '' path; do
    file="${path#"$root/src/"}"
    layer="${file%%/*}"
    [ "$layer" != "$file" ] || continue
    own="$(rank "$layer")"
    if [ -z "$own" ]; then
        report "src/$file: src/$layer/ is not a layer (${layers[*]})"
        continue
    fi
    number=0
    while IFS= read -r line || [ -n "$line" ]; do
        number=$((number + 1))
        [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
        header="${BASH_REMATCH[1]}"
        where="src/$file:$number"
        case "$header" in
            BinaryData.h | SkinData.h)
                [ "$layer" = product ] || isAllowed "$file" "$header" ||
                    report "$where: $layer includes the resources' $header, which only product may"
                continue
                ;;
            */*) ;;
            *)
                report "$where: \"$header\" does not name its layer folder"
                continue
                ;;
        esac
        target="${header%%/*}"
        other="$(rank "$target")"
        if [ -z "$other" ]; then
            report "$where: $header is not in a layer (${layers[*]})"
        elif [ "$other" -gt "$own" ] && ! isAllowed "$file" "$header"; then
            report "$where: $layer includes $header, but $target comes after $layer"
        fi
    done < "$path"
done < <(find "$root/src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.hpp' \) -print0 | sort -z)

for entry in "${!allowed[@]}"; do
    [ -n "${used["$entry"]:-}" ] || report "$allowlist: '$entry' matches no include"
done

if [ "$findings" -gt 0 ]; then
    echo "check-layers: $findings finding(s); the order is ${layers[*]}" >&2
    exit 1
fi
echo "check-layers: the includes under $root/src follow ${layers[*]}"
