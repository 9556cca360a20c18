#!/usr/bin/env bash
# scripts/make-glossary on copies of the tree: roles come from the right comment, and every gap between
# content and the hand-written glosses stops it with a message naming the term, leaving the glossary as it was.
# Usage: glossary-test.sh SOURCE_DIR
set -u
src=$1
. "$(dirname "$0")/checks.sh"

fresh() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/scripts"
  # What the generator reads; the pictures and sounds it does not.
  tar -C "$src" --exclude=content/sprites --exclude=content/sounds -cf - src content docs scripts/make-glossary |
    tar -C "$work/tree" -xf -
}

edit_json() {  # FILE PYTHON: runs PYTHON with the file's JSON as d, and writes d back
  python3 - "$work/tree/$1" "$2" <<'PY'
import json, sys
name, code = sys.argv[1], sys.argv[2]
d = json.load(open(name, encoding="utf-8"))
exec(code)
json.dump(d, open(name, "w", encoding="utf-8"), ensure_ascii=False)
PY
}

# A header with two registered classes: the first has only the file's opening comment, the second its
# own, whose first sentence holds full stops in brackets, quotes and a number.
fresh
cat >"$work/tree/src/plants/GlossFixture.h" <<'H'
#pragma once
#include <vector>
// Opening words of the file. Not part of the role.
#include "platform/core/Behaviour.h"
namespace fr {
class GlossOne final : public Behaviour {
  FR_COMPONENT(GlossOne)
};
// Waits 0.5 s (then e.g. "stops. here") before it ends. A second sentence.
class GlossTwo final : public Behaviour {
  FR_COMPONENT(GlossTwo)
};
}  // namespace fr
H
printf 'FR_REGISTER_COMPONENT(GlossOne);\nFR_REGISTER_COMPONENT(GlossTwo);\n' >"$work/tree/src/plants/GlossFixture.cpp"
mkdir -p "$work/tree/src/plants/deeper" && mv "$work/tree/src/plants/GlossFixture.h" "$work/tree/src/plants/deeper/"
"$work/tree/scripts/make-glossary" 2>"$work/err" || fail "the fixture types stopped it: $(cat "$work/err")"
grep -qF '| [GlossOne](../src/plants/deeper/GlossFixture.h) |  | plants/deeper | Opening words of the file. | no content file names it |' \
  "$work/tree/docs/glossary.md" || fail "GlossOne's row: $(grep GlossOne "$work/tree/docs/glossary.md")"
grep -qF '| plants/deeper | Waits 0.5 s (then e.g. "stops. here") before it ends. |' "$work/tree/docs/glossary.md" ||
  fail "GlossTwo's row: $(grep GlossTwo "$work/tree/docs/glossary.md")"
grep -qF '**[`Clg`](../src/plants/Clg.h)**' "$work/tree/docs/glossary.md" || fail "the magnet mushroom's row does not lead to Clg"

# Each gap, made in a fresh copy, and the words its message must hold.
while IFS='|' read -r what file code expected; do
  fresh
  cp "$work/tree/docs/glossary.md" "$work/before.md"
  edit_json "$file" "$code"
  if "$work/tree/scripts/make-glossary" 2>"$work/err"; then
    fail "$what: it did not stop"
  else
    grep -qF "$expected" "$work/err" || fail "$what: the message does not say $expected: $(cat "$work/err")"
    cmp -s "$work/before.md" "$work/tree/docs/glossary.md" || fail "$what: the glossary was written anyway"
  fi
done <<'CASES'
a plant renamed|content/templates/plants/1001_1.json|d["set"]["#Plantsx"]["xsname"] = "新豌豆"|no plant gloss for '新豌豆'
a plant renamed|content/templates/plants/1001_1.json|d["set"]["#Plantsx"]["xsname"] = "新豌豆"|glosses the plant '豌豆射手'
a new bond|content/templates/bonds/BondRegistry.json|d["components"][0]["bondRecords"].append({"name": "新羁绊"})|no bond gloss for '新羁绊'
an item's gloss gone|docs/glossary-terms.json|del d["items"]["耀光"]|no item gloss for '耀光'
a zombie's gloss gone|docs/glossary-terms.json|del d["zombies"]["zombies/BucketZombie"]|no zombie gloss for 'zombies/BucketZombie'
an armour piece's gloss gone|docs/glossary-terms.json|del d["armour"]["铁桶"]|no armour gloss for '铁桶'
a tag's gloss gone|docs/glossary-terms.json|del d["tags"]["Tie"]|no tag gloss for 'Tie'
a label's gloss gone|docs/glossary-terms.json|del d["ui"]["设置"]|no UI gloss for '设置'
a confusable name that is no type|docs/glossary-terms.json|d["confusable"][0]["names"].append("Jinyo")|names Jinyo, no registered type
a reading of no type|docs/glossary-terms.json|d["reads"]["Nothing"] = "x"|speaks of Nothing
a role for a commented type|docs/glossary-terms.json|d["roles"]["Clg"] = "x"|gives a role for Clg
a role missing|docs/glossary-terms.json|del d["roles"]["SpriteRenderer"]|SpriteRenderer has no comment
CASES
finish
