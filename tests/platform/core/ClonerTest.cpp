/*
 * Checks how component fields are copied, by calling Cloner::CopyFields directly and by reaching
 * the same mismatch messages through Instantiate and through nested content templates. Each
 * component's Fields lists its members in order to a FieldVisitor, and source and target lists are
 * walked side by side until they differ. CopyFields returns an empty string when the lists match,
 * or a text naming the first difference. At run time such a difference is logged and the copy is
 * still returned, while during content loading it is thrown as a ContentError.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Cloner.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

struct Pair {
  int a = 0;
  int b = 0;
  void Fields(FieldVisitor& v) {
    Field(v, "a", a);
    Field(v, "b", b);
  }
};

struct Single {
  int a = 0;
  void Fields(FieldVisitor& v) { Field(v, "a", a); }
};

// Field lists that differ from Wide's in one way each.
class Wide : public Behaviour {
  FR_COMPONENT(Wide)
 public:
  int count = 0;
  std::vector<Pair> pairs;
  std::string label;
  void Fields(FieldVisitor& v) override {
    Field(v, "count", count);
    Field(v, "pairs", pairs);
    Field(v, "label", label);
  }
};
FR_REGISTER_COMPONENT(Wide);

// The top-level fields agree with Wide's. The difference lies inside the list elements, where the
// record of a Single ends after "a" and that of a Pair goes on to "b".
class ShortRecords : public Behaviour {
  FR_COMPONENT(ShortRecords)
 public:
  int count = 0;
  std::vector<Single> pairs;
  std::string label;
  void Fields(FieldVisitor& v) override {
    Field(v, "count", count);
    Field(v, "pairs", pairs);
    Field(v, "label", label);
  }
};
FR_REGISTER_COMPONENT(ShortRecords);

// The name "count" matches Wide's and only the kind differs, so a compare by name alone would miss
// it.
class FloatCount : public Behaviour {
  FR_COMPONENT(FloatCount)
 public:
  float count = 0.0f;
  void Fields(FieldVisitor& v) override { Field(v, "count", count); }
};
FR_REGISTER_COMPONENT(FloatCount);

class CountOnly : public Behaviour {
  FR_COMPONENT(CountOnly)
 public:
  int count = 0;
  void Fields(FieldVisitor& v) override { Field(v, "count", count); }
};
FR_REGISTER_COMPONENT(CountOnly);

class LongerWide : public Behaviour {
  FR_COMPONENT(LongerWide)
 public:
  int count = 0;
  std::vector<Pair> pairs;
  std::string label;
  bool extra = false;
  void Fields(FieldVisitor& v) override {
    Field(v, "count", count);
    Field(v, "pairs", pairs);
    Field(v, "label", label);
    Field(v, "extra", extra);
  }
};
FR_REGISTER_COMPONENT(LongerWide);

// Breaks the rule that fields are listed whatever their values: "speed" only when the mode, listed after
// it, was already 1 — so a copy into a fresh one sees a different list.
class Moody : public Behaviour {
  FR_COMPONENT(Moody)
 public:
  int mode = 0;
  float speed = 0.0f;
  std::string label;
  void Fields(FieldVisitor& v) override {
    // With mode 1 the source lists speed, mode, label. A fresh target has mode 0 and lists mode,
    // label, so the very first pair compared is "speed" against "mode".
    if (mode == 1) Field(v, "speed", speed);
    Field(v, "mode", mode);
    Field(v, "label", label);
  }
};
FR_REGISTER_COMPONENT(Moody);

class ClonerTest : public EngineFixture {};

// One row of the table: target is a factory rather than an object, so each case copies into a
// fresh component of its own type, and problem is the whole text expected back.
struct Mismatch {
  const char* name;
  std::unique_ptr<Component> (*target)();
  const char* problem;
};

// Gives every component type a function of the same signature, so its address fits
// Mismatch::target.
template <class T>
std::unique_ptr<Component> New() {
  return std::make_unique<T>();
}

TEST_F(ClonerTest, DifferentFieldListsStopTheCopyAndSayWhere) {
  const Mismatch cases[] = {
      {"kind", New<FloatCount>, "the target has a float \"count\" where the source has an int \"count\""},
      {"record end", New<ShortRecords>, "the target has the end of a record where the source has an int \"b\""},
      {"source longer", New<CountOnly>, "the source has a list \"pairs\" where the target's fields end"},
      {"target longer", New<LongerWide>, "the target has a bool \"extra\" where the source's fields end"},
  };
  Wide source;
  source.count = 3;
  // The list needs at least one element, or the walk would never enter a record and meet the
  // missing "b".
  source.pairs = {Pair{1, 2}};
  source.label = "wide";
  for (const Mismatch& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Component> target = c.target();
    EXPECT_EQ(Cloner::CopyFields(source, *target, {}), c.problem);
  }
  // What comes before the difference is copied; nothing after it is.
  ShortRecords shorter;
  // The copy sets count to 3, adds one record and sets its a to 1, then stops at "b", so label is
  // never reached.
  Cloner::CopyFields(source, shorter, {});
  EXPECT_EQ(shorter.count, 3);
  ASSERT_EQ(shorter.pairs.size(), 1u);
  EXPECT_EQ(shorter.pairs[0].a, 1);
  EXPECT_EQ(shorter.label, "");

  Wide same;
  EXPECT_EQ(Cloner::CopyFields(source, same, {}), "");
  EXPECT_EQ(same.pairs[0].b, 2);
  EXPECT_EQ(same.label, "wide");
}

TEST_F(ClonerTest, InstantiateReportsAComponentItCannotCopy) {
  GameObject* original = Make("Original");
  auto* moody = original->AddComponent<Moody>();
  // Only the source gets mode 1. The component made for the copy still has mode 0 when its fields
  // are listed.
  moody->mode = 1;
  moody->speed = 2.5f;
  moody->label = "kept?";
  GameObject* copy = Instantiate(original);
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->GetComponent<Moody>();
  // The difference is at the first field, so not even mode is carried over and the copy keeps its
  // defaults.
  EXPECT_EQ(copied->mode, 0);
  EXPECT_EQ(copied->label, "");
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "cannot copy the fields of Moody on '/Original': the target has an int \"mode\" where the "
                           "source has a float \"speed\"; the rest keeps its defaults"));
}

TEST_F(ClonerTest, ContentCopiesThatCannotBeMadeAreContentErrors) {
  TempContent files;
  files.Write("project.json", R"({})");
  files.Write("scenes/scenes.json", R"(["Main"])");
  files.Write("scenes/Main.json", R"({"objects": []})");
  files.Write("templates/moody.json", R"({"name": "M", "components": [{"type": "Moody", "mode": 1}]})");
  // The outer template uses "moody" as a child, which is what forces a copy. The mode of 1 in
  // moody.json makes that copy fail.
  files.Write("templates/outer.json", R"({"name": "O", "children": [{"template": "moody"}]})");
  try {
    Restart(files.path());
    // Reached only if Restart does not throw. Without it the test would pass when the bad template
    // loaded quietly.
    FAIL() << "loaded without an error";
  } catch (const ContentError& e) {
    // The error points at the place that uses the template, not at moody.json. The template's own
    // object shows up only as '/M' in the problem text.
    EXPECT_EQ(e.file(), (files.path() / "templates/outer.json").string());
    EXPECT_EQ(e.jsonPath(), "/children/0/template");
    EXPECT_EQ(e.problem(),
              "cannot copy the fields of Moody on '/M': the target has an int \"mode\" where the source has a float "
              "\"speed\"");
  }
}

}  // namespace
}  // namespace fr::test
