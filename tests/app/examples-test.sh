#!/usr/bin/env bash
# The recorded runs the project ships still do what their READMEs say of them: the bench's player fights
# through to a win, and each docs/inputs example ends where the README says. A content change that breaks
# one fails here: re-record the bench's player (bench/record-battle-player) or rewrite the example.
# Usage: examples-test.sh FIVEROWS_BINARY SOURCE_DIR
set -u
bin=$1
src=$2
. "$(dirname "$0")/checks.sh"

expect() {  # expect WANT ARGS... : the summary line of the headless run holds WANT
  local want=$1
  shift
  local last
  last=$("$bin" --headless --log-level error --config-dir "$work/cfg" "$@" | tail -n 1)
  case "$last" in *"$want"*) ;; *) fail "fiverows $* gave no $want: $last" ;; esac
}

expect '"outcome":"won"' --scene Battle --seed "$(cat "$src/bench/battle-player.seed")" --until-outcome --seconds 3600 \
  --input "$src/bench/battle-player.json"

docs=$src/docs/inputs
expect '"merges":1' --scene Battle --seed 1 --seconds 3 --input "$docs/buy-and-merge.json"
expect '"bonds":{"菌王":1,"格斗":1,"绿叶":1,"射手":1}' --scene Battle --seed 41 --seconds 1 --input "$docs/bonds.json"
expect '"bonds":{"菌王":1,"格斗":1}' --scene Battle --seed 41 --seconds 2 --input "$docs/bonds.json"
expect '"paused":true,"timeScale":0.0' --scene Battle --seed 3 --frames 80 --input "$docs/pause-settings.json"
grep -q '"MusicVolume": 0.25' "$work/cfg/settings.json" || fail "pause-settings.json left no music volume of 0.25"

finish
