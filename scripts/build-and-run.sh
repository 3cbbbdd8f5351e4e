#!/usr/bin/env bash
# Installs what is missing, builds the Release plug-in, installs it into ~/.vst/ and renders
# a short demo through it with the test host: four seconds of a 220 Hz tone at 120 bpm, whose
# gain curve runs in 1/4 notes and, from two seconds on, in 1/8 notes ("Loop Length",
# parameter 0, set to its first step).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target Tidewheel_VST vsthost

plugin="$(find build -path '*VST*' -name 'Tidewheel.so' -print -quit)"
[ -n "$plugin" ] || { echo "build-and-run: the built Tidewheel.so was not found" >&2; exit 1; }
mkdir -p "$HOME/.vst"
cp "$plugin" "$HOME/.vst/Tidewheel.so"
echo "installed $HOME/.vst/Tidewheel.so"

mkdir -p out
host="$(find build -type f -name vsthost -perm -u+x -print -quit)"
"$host" render "$HOME/.vst/Tidewheel.so" --signal sine:220:0.5 --seconds 4 --rate 44100 \
    --bpm 120 --set 0=0@88200 --out out/demo.wav
