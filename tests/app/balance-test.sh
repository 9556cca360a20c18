#!/usr/bin/env bash
# scripts/balance end to end on the real game: the idle battle's report and targets, and the skirmish (won
# by its standing plants) for wave lines, stage tables and charts.
# Usage: balance-test.sh FIVEROWS_BINARY BALANCE_SCRIPT
set -u
bin=$1
balance=$2
. "$(dirname "$0")/checks.sh"

"$balance" --players idle --seeds 3 --jobs 3 --binary "$bin" --out "$work/idle" >"$work/out" 2>"$work/err" ||
  fail "the idle report exited $?: $(cat "$work/err")"
grep -q 'PASS  idle loses in stage 1 on every seed *3/3' "$work/out" || fail "the idle target: $(cat "$work/out")"
grep -q '^balance: 3/3 runs (idle 3/3)' "$work/err" || fail "no progress line: $(cat "$work/err")"
for seed in 1 2 3; do
  grep -q "^| $seed | 1-1 | lost | [0-9]:[0-9][0-9] | 0 | 0 | 1 | – | –, –, –, – |$" "$work/idle/report.md" || fail "seed $seed's row: $(grep "^| $seed |" "$work/idle/report.md")"
done
grep -q '^| 1-1 | 3 |$' "$work/idle/report.md" || fail "the losses by wave: $(sed -n '/Where losses/,$p' "$work/idle/report.md")"
grep -q '^| naive loses on every seed | not available | n/a |$' "$work/idle/report.md" || fail "a player not run is not marked so"

"$balance" --players idle --seeds 2 --jobs 2 --scene Skirmish --binary "$bin" --out "$work/sk" >"$work/out" 2>"$work/err" ||
  fail "the skirmish report exited $?: $(cat "$work/err")"
for png in waves-reached health-vs-damage sun-over-time; do
  [ "$(head -c 4 "$work/sk/$png.png" | tail -c 3)" = PNG ] || fail "no $png.png: $(cat "$work/err")"
  grep -q "($png.png)" "$work/sk/report.md" || fail "the report does not show $png.png"
done
python3 - "$work/sk/runs.json" <<'PY' || fail "the skirmish runs as read: $(head -c 2000 "$work/sk/runs.json")"
import json, sys
runs = json.load(open(sys.argv[1]))["idle"]
assert [r["seed"] for r in runs] == [1, 2]
for r in runs:
    assert r["outcome"] == "won" and r["reached"] == "3" and r["reachedIndex"] == 3, r["reached"]
    assert [w["waveIndex"] for w in r["waves"]] == [0, 1, 2]
    # The skirmish's waves "1" to "3" are stages of their own: each starts at the clear before it.
    stages = [r["stages"][k] for k in ("1", "2", "3")]
    assert sum(s["kills"] for s in stages) == r["final"]["zombiesKilled"]
    assert sum(s["plantsLost"] for s in stages) == r["final"]["plantsEaten"]
    assert stages[0]["sun"] is None and [s["sun"] for s in stages[1:]] == [w["sun"] for w in r["waves"][:2]]
    assert [s["level"] for s in stages[1:]] == [w["level"] for w in r["waves"][:2]]
PY
finish
