#!/usr/bin/env bash
# End-to-end checks of the fiverows executable: summary line, dump, exit codes, content errors, settings.
# Usage: cli-test.sh FIVEROWS_BINARY CONTENT_DIR
set -u
bin=$1
content=$2
. "$(dirname "$0")/checks.sh"

run() {  # run EXPECTED_CODE ARGS... ; leaves stdout in $work/out, stderr in $work/err
  local want=$1
  shift
  "$bin" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" -eq "$want" ] || fail "fiverows $* exited $got, expected $want; stderr: $(cat "$work/err")"
}

# A normal run prints the summary as its last line and writes the dump.
run 0 --headless --scene Battle --frames 120 --seed 5 --content "$content" --config-dir "$work/cfg" --dump "$work/dump.json"
last=$(tail -n 1 "$work/out")
for want in '"frames":120' '"seed":5' '"scene":"Battle"' '"exit":"frames"' '"gameSeconds":2'; do
  case "$last" in *"$want"*) ;; *) fail "summary line lacks $want: $last" ;; esac
done
grep -q '"objects"' "$work/dump.json" || fail "the dump has no objects"
grep -q '"path": "/GameManager"' "$work/dump.json" || fail "the dump lacks the GameManager's path"

run 0 --headless --seconds 1.5 --fps 30 --seed 1 --content "$content" --config-dir "$work/cfg"
case "$(tail -n 1 "$work/out")" in *'"exit":"seconds"'*) ;; *) fail "a --seconds run did not end by seconds" ;; esac
# Whole frames: a summed clock falls just short of these marks and used to run one frame more.
for case in '7200 60 432000 7200.0' '1203 144 173232 1203.0' '1.5 30 45 1.5'; do
  set -- $case
  run 0 --headless --seconds "$1" --fps "$2" --seed 1 --content "$content" --config-dir "$work/cfg"
  for want in "\"frames\":$3," "\"gameSeconds\":$4," '"exit":"seconds"'; do
    case "$(tail -n 1 "$work/out")" in *"$want"*) ;; *) fail "--seconds $1 --fps $2: the summary lacks $want: $(tail -n 1 "$work/out")" ;; esac
  done
done

# A player's run shows warnings and errors only; info lines are there when asked for, and always in the log file.
run 0 --headless --scene Battle --frames 60 --seed 1 --content "$content" --config-dir "$work/cfg" --log-file "$work/run.log"
grep -q '^\[info\]' "$work/err" && fail "the default level wrote info lines to standard error: $(head -n 3 "$work/err")"
grep -q '^\[info\] ZombieSpawner' "$work/run.log" || fail "the log file lacks the info lines: $(head -n 3 "$work/run.log")"
run 0 --headless --scene Battle --frames 60 --seed 1 --content "$content" --config-dir "$work/cfg" --log-level info
grep -q '^\[info\] ZombieSpawner' "$work/err" || fail "--log-level info wrote no info lines to standard error"

# A scripted click on a button, seen in the dump: the button's bound call switches the toggle on.
here=$(dirname "$0")
run 0 --headless --frames 10 --content "$here/ui-content" --config-dir "$work/cfg" --input "$here/ui-click.json" --dump "$work/ui.json"
tr -d ' \n' <"$work/ui.json" | grep -q '"type":"Toggle","enabled":true,"fields":{"interactable":true,[^}]*}*,"isOn":true' ||
  fail "the scripted click did not switch the toggle on"
run 0 --headless --frames 10 --content "$here/ui-content" --config-dir "$work/cfg" --dump "$work/ui-idle.json"
tr -d ' \n' <"$work/ui-idle.json" | grep -q '"isOn":false' || fail "without the click the toggle should stay off"

# The menu's start button, clicked by a script, opens the battle board; a headless screenshot shows it.
printf '[{"frame": 1, "mouse": "move", "x": 960, "y": 530}, {"frame": 2, "mouse": "down", "button": 0, "x": 960, "y": 530},
 {"frame": 3, "mouse": "up", "button": 0, "x": 960, "y": 530}]' >"$work/start.json"
run 0 --headless --frames 6 --content "$content" --config-dir "$work/cfg" --input "$work/start.json" --screenshot "$work/shot.png"
case "$(tail -n 1 "$work/out")" in *'"scene":"Battle"'*) ;; *) fail "clicking start did not open the battle scene" ;; esac
[ -s "$work/shot.png" ] || fail "no screenshot was written"
run 0 --headless --frames 6 --content "$content" --config-dir "$work/cfg"
case "$(tail -n 1 "$work/out")" in *'"scene":"Menu"'*) ;; *) fail "the game should start on the menu" ;; esac

# The battle runs its waves headless; left alone, it is lost within two minutes: the first zombie walks
# into the house, and the game stops with it there.
run 0 --headless --scene battle --seconds 120 --seed 1 --content "$content" --config-dir "$work/cfg" --dump "$work/battle.json"
for want in '"wave":"1-1"' '"outcome":"lost"' '"zombiesReachedHouse":1' '"zombiesKilled":0'; do
  case "$(tail -n 1 "$work/out")" in *"$want"*) ;; *) fail "the battle summary lacks $want: $(tail -n 1 "$work/out")" ;; esac
done
grep -q '"pos_row"' "$work/battle.json" && grep -q '"currentHealth"' "$work/battle.json" ||
  fail "the dump shows no live zombie with its health and row"

# The board by script, as a player would, on seed 7's first shop (pea shooter in slot 1, small spray
# mushroom in 2, cabbage in 5, 1 sun each): the three bought land on bench 1 to 3 in the order clicked
# (mushroom, cabbage, pea shooter); the pea shooter on bench 3 is dragged onto the lawn at row 3, column 3;
# the cabbage on bench 2 to row 2 and back; F buys experience (4 of the 7 sun left for 4); E takes the
# shovel, whose click removes the small spray mushroom from bench 1.
drag() {  # drag FRAME X1 Y1 X2 Y2: press, jerk past the threshold, move, release, one frame each
  printf '{"frame": %d, "mouse": "move", "x": %d, "y": %d}, {"frame": %d, "mouse": "down", "button": 0, "x": %d, "y": %d},
 {"frame": %d, "mouse": "move", "x": %d, "y": %d}, {"frame": %d, "mouse": "move", "x": %d, "y": %d},
 {"frame": %d, "mouse": "up", "button": 0, "x": %d, "y": %d},' "$1" "$2" "$3" $(($1 + 1)) "$2" "$3" $(($1 + 2)) $(($2 + 10)) "$3" \
    $(($1 + 3)) "$4" "$5" $(($1 + 4)) "$4" "$5"
}
click() {  # click FRAME X Y
  printf '{"frame": %d, "mouse": "move", "x": %d, "y": %d}, {"frame": %d, "mouse": "down", "button": 0, "x": %d, "y": %d},
 {"frame": %d, "mouse": "up", "button": 0, "x": %d, "y": %d},' "$1" "$2" "$3" $(($1 + 1)) "$2" "$3" $(($1 + 2)) "$2" "$3"
}
{
  echo '['
  click 2 1060 1002
  click 6 1540 1002
  click 10 900 1002
  drag 15 570 840 570 440
  drag 25 455 840 800 315
  drag 35 800 315 455 840
  echo '{"frame": 45, "key": "F", "action": "down"}, {"frame": 46, "key": "F", "action": "up"},'
  echo '{"frame": 50, "key": "E", "action": "down"}, {"frame": 51, "key": "E", "action": "up"},'
  echo '{"frame": 52, "mouse": "move", "x": 340, "y": 840}, {"frame": 53, "mouse": "down", "button": 0, "x": 340, "y": 840},'
  echo '{"frame": 54, "mouse": "up", "button": 0, "x": 340, "y": 840}]'
} >"$work/board.json"
run 0 --headless --scene battle --seconds 2 --seed 7 --input "$work/board.json" --content "$content" --config-dir "$work/cfg" \
  --dump "$work/board-dump.json"
for want in '"plantsBought":3' '"sun":3' '"level":3' '"experience":4' '"plantsAlive":2' '"plantsOnField":1' '"plantsOnBench":1' \
  '"bonds":{"绿叶":1,"射手":1}'; do
  case "$(tail -n 1 "$work/out")" in *"$want"*) ;; *) fail "the scripted board: the summary lacks $want: $(tail -n 1 "$work/out")" ;; esac
done
grep -q '"path": "/Field/Field 3-3/豌豆射手_1(Clone)"' "$work/board-dump.json" || fail "the dragged pea shooter is not on Field 3-3"
grep -q '"path": "/Bench/Bench 2/卷心菜_1(Clone)"' "$work/board-dump.json" || fail "the cabbage did not come back to bench 2"
grep -q '"path": "/Bench/Bench 1/' "$work/board-dump.json" && fail "the shovel left the plant on bench 1"

# The skirmish: the standing plants shoot zombies dead, and a lone plant out in front is eaten; the
# marigold's coins make gift boxes, kills feed the gold-light counter, the big-mouth flower out in front
# of row 2 devours (further back, the row's fighters kill everything before it comes in reach).
run 0 --headless --scene skirmish --seconds 140 --seed 1 --content "$content" --config-dir "$work/cfg"
summary=$(tail -n 1 "$work/out")
for field in zombiesKilled plantsEaten shotsFired damageDealt giftBoxes goldLightCounter devourPower; do
  case "$summary" in *"\"$field\":0,"* | *"\"$field\":0}"* | *"\"$field\":-"*) fail "the skirmish shows no $field: $summary" ;; *"\"$field\":"*) ;;
    *) fail "the skirmish summary lacks $field: $summary" ;; esac
done

# Won, the battle stops its clock: a headless --seconds run goes on counting its frames while gameSeconds
# stays at the win. Its last kill leaves a headless zombie falling, stopped with the clock: killed, not
# alive.
run 0 --headless --scene skirmish --seconds 150 --seed 7 --content "$content" --config-dir "$work/cfg"
python3 - "$(tail -n 1 "$work/out")" <<'PY' || fail "the won skirmish's summary after its end: $(tail -n 1 "$work/out")"
import json, sys
s = json.loads(sys.argv[1])
assert s["outcome"] == "won" and s["exit"] == "seconds" and s["timeScale"] == 0
assert s["frames"] == 9000 and s["gameSeconds"] < 149, "the frames go on, the game time stands"
assert s["zombiesAlive"] == 0, s["zombiesAlive"]
PY

# --stats: one line per cleared wave in order, totals that only grow and add up, the decided battle's final
# line; --until-outcome ends the run there. The skirmish is won after its third wave.
run 0 --headless --scene skirmish --seconds 600 --seed 1 --content "$content" --config-dir "$work/cfg" --stats "$work/stats.jsonl" --until-outcome
case "$(tail -n 1 "$work/out")" in *'"exit":"outcome"'*'"outcome":"won"'*) ;; *) fail "--until-outcome did not end the won skirmish: $(tail -n 1 "$work/out")" ;; esac
python3 - "$work/stats.jsonl" "$(tail -n 1 "$work/out")" <<'PY' || fail "the skirmish's stats lines are inconsistent: $(cat "$work/stats.jsonl")"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
summary = json.loads(sys.argv[2])
waves, final = lines[:-1], lines[-1]
assert [l["waveIndex"] for l in waves] == [0, 1, 2] and [l["wavesCleared"] for l in waves] == [1, 2, 3], waves
assert all("exit" not in l for l in waves) and final["exit"] == "outcome" and final["outcome"] == "won"
assert [l["outcome"] for l in waves[:2]] == ["playing", "playing"]
for key in ("gameSeconds", "zombiesKilled", "plantsEaten", "damageDealtTotal"):
    assert all(a[key] <= b[key] for a, b in zip(lines, lines[1:])), key
assert sum(l["damageDealt"] for l in lines) == final["damageDealtTotal"] == summary["damageDealt"]
assert all(l["healthSent"] > 0 and l["damageDealt"] > 0 and l["waveSeconds"] > 0 for l in waves)
assert all(abs(l["damagePerSecond"] - l["damageDealt"] / l["waveSeconds"]) < 0.01 * l["damagePerSecond"] for l in waves)
assert final["healthSent"] == 0 and final["damageDealt"] == 0, "the win came with the last clear: no wave after it"
for key in ("zombiesKilled", "plantsEaten", "plantsOnField", "plantsOnBench", "sun", "level", "bonds"):
    assert final[key] == summary[key], key
assert len(final["lawn"]) == final["plantsOnField"] and all(name.rsplit("_", 1)[1].isdigit() for name in final["lawn"])
PY
# Left alone, the battle's record is only its final line: lost in the first wave, whose health it names.
run 0 --headless --scene battle --seconds 600 --seed 2 --content "$content" --config-dir "$work/cfg" --stats "$work/idle.jsonl"
[ "$(wc -l <"$work/idle.jsonl")" -eq 1 ] || fail "the idle battle's record should be one final line: $(cat "$work/idle.jsonl")"
for want in '"wave":"1-1"' '"waveIndex":0' '"outcome":"lost"' '"exit":"outcome"' '"zombiesReachedHouse":1'; do
  grep -q "$want" "$work/idle.jsonl" || fail "the idle battle's final line lacks $want: $(cat "$work/idle.jsonl")"
done
grep -q '"healthSent":0,' "$work/idle.jsonl" && fail "the lost wave sent zombies: $(cat "$work/idle.jsonl")"
# Run out of time undecided, the final line says so.
run 0 --headless --scene battle --seconds 20 --seed 2 --content "$content" --config-dir "$work/cfg" --stats "$work/short.jsonl"
grep -q '"outcome":"time-out","exit":"seconds"' "$work/short.jsonl" || fail "an undecided run's final line: $(cat "$work/short.jsonl")"
run 1 --headless --frames 2 --content "$content" --config-dir "$work/cfg" --stats "$work/no/such/dir/stats.jsonl"

# --check holds every frame of a played battle (the scripted board above, then waves), and changes nothing.
run 0 --headless --scene battle --seconds 2 --seed 7 --input "$work/board.json" --content "$content" --config-dir "$work/cfg" --check
case "$(tail -n 1 "$work/out")" in *'"plantsOnField":1,"plantsOnBench":1'*) ;; *) fail "--check changed the scripted board: $(tail -n 1 "$work/out")" ;; esac
run 0 --headless --scene battle --seconds 60 --seed 3 --content "$content" --config-dir "$work/cfg" --check

# Broken content stops start-up with exit code 2 and a message naming the file and the JSON path.
broken() {  # broken FILE TEXT EXPECTED_MESSAGE_PART
  rm -rf "$work/content"
  cp -r "$content" "$work/content"
  printf '%s' "$2" >"$work/content/$1"
  run 2 --headless --frames 1 --content "$work/content" --config-dir "$work/cfg"
  grep -qF "$work/content/$1 at $3" "$work/err" || fail "content error for $1 did not say '$3': $(cat "$work/err")"
}
broken scenes/Menu.json '{"objects": [{"name": "A",}]}' '/objects/0/name: not valid JSON'
broken scenes/Battle.json '{"objects": [{"name": "A", "components": [{"type": "Nonexistent"}]}]}' '/objects/0/components/0/type: unknown component type "Nonexistent"'
broken scenes/Battle.json '{"objects": [{"name": "A", "colour": 1}]}' '/objects/0/colour: unknown field "colour"'
broken scenes/Battle.json '{"objects": [{"name": "A", "scale": [1, 1e39]}]}' '/objects/0/scale/1: expected a number a float can hold'
repeat() { for _ in $(seq "$2"); do printf '%s' "$1"; done; }
broken scenes/Battle.json "{\"objects\": [$(repeat '{"children": [' 3000)$(repeat ']}' 3000)]}" '/objects/0/children/0'
broken animations/zombies/zombie.json '{"clips": {"c": {"length": 1, "events": 5}}, "states": {"S": {"clip": "c"}}}' \
  '/clips/c/events: expected a list'

# A garbage settings file does not stop the game: it is kept aside and defaults are used.
mkdir -p "$work/bad"
printf 'garbage{' >"$work/bad/settings.json"
run 0 --headless --frames 2 --content "$content" --config-dir "$work/bad"
[ -f "$work/bad/settings.json.bad" ] || fail "the garbage settings file was not kept aside"
grep -q 'settings.json.bad' "$work/err" || fail "the garbage settings file was not reported"
printf '{"ScreenWidth": 1e400}' >"$work/bad/settings.json"
run 0 --headless --frames 2 --content "$content" --config-dir "$work/bad"
[ "$(cat "$work/bad/settings.json.bad")" = 'garbage{' ] || fail "a second bad settings file replaced the first"
[ -f "$work/bad/settings.json.bad.1" ] || fail "the second bad settings file was not kept aside"

# A setting changed (the popup toggle clicked) but not saved at exit is an error; unchanged, nothing is saved.
printf 'a file where the config folder should be' >"$work/blocker"
run 1 --headless --frames 10 --scene Popups --content "$here/ui-content" --config-dir "$work/blocker/cfg" --input "$here/ui-click.json"
grep -q '^\[error\] settings could not be' "$work/err" || fail "the failed settings save was not reported: $(cat "$work/err")"
run 0 --headless --frames 10 --scene Popups --content "$here/ui-content" --config-dir "$work/blocker/cfg"
run 0 --headless --frames 10 --scene Popups --content "$here/ui-content" --config-dir "$work/popups" --input "$here/ui-click.json"
grep -q '"IsDamagePopupEnabled": 0' "$work/popups/settings.json" || fail "the clicked popup toggle was not saved"

# The menu's quit button ends the main loop in order: the run stops early with exit "quit", and the
# first launch's announcement (closed first) is remembered in the settings.
printf '[{"frame": 2, "mouse": "move", "x": 960, "y": 820}, {"frame": 3, "mouse": "down", "button": 0, "x": 960, "y": 820},
 {"frame": 4, "mouse": "up", "button": 0, "x": 960, "y": 820}, {"frame": 6, "mouse": "move", "x": 960, "y": 950},
 {"frame": 7, "mouse": "down", "button": 0, "x": 960, "y": 950}, {"frame": 8, "mouse": "up", "button": 0, "x": 960, "y": 950}]' >"$work/quit.json"
run 0 --headless --frames 60 --scene Menu --content "$content" --config-dir "$work/quit" --input "$work/quit.json"
case "$(tail -n 1 "$work/out")" in *'"exit":"quit"'*) ;; *) fail "the quit button did not quit: $(tail -n 1 "$work/out")" ;; esac
grep -q '"HasLaunched": 1' "$work/quit/settings.json" || fail "the first launch was not stored"

# Escape opens the pause menu, its settings button the settings, and a click on the music slider's first
# quarter stores that volume; the summary says the game is paused.
run 0 --headless --frames 80 --scene Battle --seed 3 --content "$content" --config-dir "$work/volume" --input "$here/../../docs/inputs/pause-settings.json"
grep -q '"MusicVolume": 0.25' "$work/volume/settings.json" || fail "the changed music volume was not stored: $(cat "$work/volume/settings.json")"
case "$(tail -n 1 "$work/out")" in *'"paused":true,"timeScale":0.0'*) ;; *) fail "the pause menu did not pause: $(tail -n 1 "$work/out")" ;; esac

# Bad input and unknown scenes are ordinary failures.
printf '[{"frame": 1, "key": "NoKey", "action": "down"}]' >"$work/input.json"
run 1 --headless --frames 2 --content "$content" --input "$work/input.json"
bad_input() {  # bad_input TEXT EXPECTED_MESSAGE_PART
  printf '%s' "$1" >"$work/input.json"
  run 1 --headless --frames 2 --content "$content" --config-dir "$work/cfg" --input "$work/input.json"
  grep -qF "$work/input.json: $2" "$work/err" || fail "bad input did not say '$2': $(cat "$work/err")"
}
bad_input "[{\"frame\": 1, \"key\": $(repeat '[' 5000)$(repeat ']' 5000)}]" 'input event 0: nested deeper than'
bad_input '[{"frame": 1, "key": "D", "action": "down"}, {"frame": 1e400}]' 'input event 1: not valid JSON'
bad_input '[{"frame": 1, "mouse": "up", "x": 1e300, "y": 0}]' 'input event 0: expected "x" between'
run 1 --headless --frames 2 --content "$content" --config-dir "$work/cfg" --scene Nowhere
run 0 --help

# --record writes the run's record: its events play as an --input script with the same seed, and --replay
# plays the whole record, summary line and dump alike.
run 0 --headless --scene Battle --seconds 120 --seed 4 --autoplay --check --record "$work/played.json" --content "$content" --config-dir "$work/cfg"
played=$(tail -n 1 "$work/out")
grep -q '"mouse":"down"' "$work/played.json" || fail "the autoplayer pressed nothing in 120 s"
case "$played" in *'"plantsOnField":0,'*) fail "the autoplayer planted nothing: $played" ;; esac
run 0 --headless --scene Battle --seconds 120 --seed 4 --input "$work/played.json" --content "$content" --config-dir "$work/cfg"
[ "$(tail -n 1 "$work/out")" = "$played" ] || fail "the replayed recording differs: $played vs $(tail -n 1 "$work/out")"
run 0 --headless --scene Battle --seconds 120 --seed 4 --input "$work/played.json" --content "$content" --config-dir "$work/cfg" --dump "$work/played-dump.json"
run 0 --headless --replay "$work/played.json" --content "$content" --config-dir "$work/cfg" --dump "$work/replayed-dump.json"
[ "$(tail -n 1 "$work/out")" = "$played" ] || fail "the replay differs: $played vs $(tail -n 1 "$work/out")"
cmp -s "$work/played-dump.json" "$work/replayed-dump.json" || fail "the replay's dump differs"
# A window's steps vary; a record of such steps replays to the same summary and dump each time, and
# recording its replay writes the same record again.
python3 - "$work/played.json" "$work/uneven.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
steps = [1 / (40 + i % 50) + (0.05 if i % 97 == 0 else 0) for i in range(r["frames"])]
r["steps"] = [[s, 1] for s in steps]
r["exit"] = "quit"
json.dump(r, open(sys.argv[2], "w"))
PY
run 0 --headless --replay "$work/uneven.json" --content "$content" --config-dir "$work/cfg" --dump "$work/uneven-dump1.json" --record "$work/again.json"
uneven=$(tail -n 1 "$work/out")
case "$uneven" in *'"exit":"quit"'*) ;; *) fail "the replay did not end as its record: $uneven" ;; esac
[ "$uneven" != "$played" ] || fail "uneven steps played as even ones"
run 0 --headless --replay "$work/again.json" --content "$content" --config-dir "$work/cfg" --dump "$work/uneven-dump2.json"
[ "$(tail -n 1 "$work/out")" = "$uneven" ] || fail "the uneven replay differs: $uneven vs $(tail -n 1 "$work/out")"
cmp -s "$work/uneven-dump1.json" "$work/uneven-dump2.json" || fail "the uneven replay's dump differs"
python3 -c 'import json,sys; a,b=(json.load(open(f)) for f in sys.argv[1:]); sys.exit(a["steps"]!=b["steps"] or a["events"]!=b["events"])' \
  "$work/uneven.json" "$work/again.json" || fail "recording a replay changed its steps or events"
# A record made by another version or with other content, or a damaged one, is refused and says why.
refused_replay() {
  run 1 --headless --replay "$work/bad.json" --content "$content" --config-dir "$work/cfg"
  grep -qF "$2" "$work/err" || fail "the $1 record did not say '$2': $(cat "$work/err")"
}
sed 's/"game":"[^"]*"/"game":"0.0.1"/' "$work/played.json" >"$work/bad.json"
refused_replay other-version 'does not replay here: it was made by version 0.0.1 of the game'
sed 's/"content":"[^"]*"/"content":"0123456789abcdef"/' "$work/played.json" >"$work/bad.json"
refused_replay other-content 'does not replay here: it was made with other content'
head -c 2000 "$work/played.json" >"$work/bad.json"
refused_replay cut-short "$work/bad.json: not valid JSON"
run 1 --headless --replay "$work/played.json" --seed 5 --content "$content" --config-dir "$work/cfg"
# A battle that stops midway is kept; --continue catches its record up to the same board and goes on from
# there. Continuing and stopping again keeps the same run; a battle that ends leaves nothing to continue.
slot="$work/cont/continue"
run 0 --headless --scene Battle --seconds 200 --seed 7 --autoplay --content "$content" --config-dir "$work/cont" --dump "$work/quit-dump.json"
quit=$(tail -n 1 "$work/out")
[ -f "$slot/record.json" ] && grep -q '"wave"' "$slot/run.json" || fail "a battle left midway was not kept to continue"
cp "$slot/record.json" "$work/kept.json"
run 0 --headless --continue --seconds 200 --content "$content" --config-dir "$work/cont" --dump "$work/continued-dump.json"
[ "$(tail -n 1 "$work/out")" = "$quit" ] || fail "the continued battle differs: $quit vs $(tail -n 1 "$work/out")"
cmp -s "$work/quit-dump.json" "$work/continued-dump.json" || fail "the continued battle's dump differs"
[ "$(grep -c . "$work/cont/history.jsonl")" = 1 ] || fail "catching up wrote the caught-up battle into the history again"
run 0 --headless --continue --seconds 210 --content "$content" --config-dir "$work/cont"
python3 -c 'import json,sys; a,b=(json.load(open(f)) for f in sys.argv[1:]); sys.exit(not (b["frames"] == 12600 and
  b["steps"] == [[1/60, 12600]] and b["events"] == a["events"] and b["seed"] == a["seed"]))' \
  "$work/kept.json" "$slot/record.json" || fail "a continued battle stopped again did not keep its whole record"
[ "$(grep -c . "$work/cont/history.jsonl")" = 2 ] || fail "the continued battle's end was not written into the history"
# The menu's "继续游戏" starts a new session on the kept run; --frames bounds the frames of all sessions,
# so a run whose input keeps starting playbacks still ends.
python3 -c 'import json,sys; p=sys.argv[1]+"/settings.json"; d=json.load(open(p)); d["HasLaunched"]=1; json.dump(d,open(p,"w"))' "$work/cont"
cat >"$work/continue-click.json" <<'JSON'
[{"frame": 10, "mouse": "move", "x": 1350, "y": 530}, {"frame": 11, "mouse": "down", "x": 1350, "y": 530},
 {"frame": 12, "mouse": "up", "x": 1350, "y": 530}]
JSON
run 0 --headless --scene Menu --input "$work/continue-click.json" --frames 600 --content "$content" --config-dir "$work/cont"
clicked=$(tail -n 1 "$work/out")
case "$clicked" in *'"frames":600,'*'"scene":"Battle","exit":"frames"'*) ;; *) fail "the menu's continue did not go on in the battle within the frames: $clicked" ;; esac
python3 -c 'import json,sys; sys.exit(json.loads(sys.argv[1])["gameSeconds"] >= 10)' "$clicked" || fail "the continued session was not bounded by the frames played before it: $clicked"
run 0 --headless --continue --autoplay --until-outcome --content "$content" --config-dir "$work/cont"
case "$(tail -n 1 "$work/out")" in *'"frames":'*'"exit":"outcome"'*) ;; *) fail "the continued battle did not play on to its end: $(tail -n 1 "$work/out")" ;; esac
[ -e "$slot/record.json" ] && fail "a battle that ended left a run to continue"
run 1 --headless --continue --content "$content" --config-dir "$work/cont"
grep -qF "there is no battle to continue" "$work/err" || fail "continuing nothing did not say so: $(cat "$work/err")"
# A kept run that cannot continue here is refused with the reason and moved aside.
refused_continue() {
  mkdir -p "$slot" && cp "$work/bad.json" "$slot/record.json" && echo '{"wave": "1-2"}' >"$slot/run.json"
  run 1 --headless --continue --content "$content" --config-dir "$work/cont"
  grep -qF "cannot be continued ($2" "$work/err" || fail "the $1 kept run did not say '$2': $(cat "$work/err")"
  [ ! -e "$slot/record.json" ] && cmp -s "$work/bad.json" "$(ls -t "$slot"/refused-*.json | head -n 1)" || fail "the $1 kept run was not moved aside"
}
sed 's/"game":"[^"]*"/"game":"0.0.1"/' "$work/kept.json" >"$work/bad.json"
refused_continue other-version 'it was made by version 0.0.1 of the game'
head -c 2000 "$work/kept.json" >"$work/bad.json"
refused_continue cut-short "$slot/record.json: not valid JSON"
run 0 --headless --scene Battle --seconds 60 --seed 4 --autoplay naive --content "$content" --config-dir "$work/cfg"
run 1 --headless --frames 2 --autoplay clever --content "$content" --config-dir "$work/cfg"

finish
