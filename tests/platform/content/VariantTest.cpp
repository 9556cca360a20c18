/*
 * Checks templates and scenes that are built from a base file plus edits: fields set, objects and
 * components added, others removed. WriteUnits lays down a chain in which Sprinter builds on
 * Runner and Runner on Walker; the tests restart the engine on those files and compare the
 * resulting trees, above all where references point after the copying. Trait is the component the
 * edits work on, with a number, a text, a record, a list and references, since these are not all
 * overridden alike. The parameterised part writes a faulty file for each case and expects the
 * exact message of the failed start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/TypeRegistry.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

// A record inside Trait. An override merges into it field by field: Runner gives only speed 3, so
// armor stays at Walker's 1.
struct Stats {
  int armor = 0;
  float speed = 1.0f;
  void Fields(FieldVisitor& v) {
    Field(v, "armor", armor);
    Field(v, "speed", speed);
  }
};

// The element type of Trait's list. The defaults matter to the tests: an element of an overriding
// list starts from them and not from the base's element at the same place, so {"count": 7} reads
// back with the name "step".
struct Step {
  std::string name = "step";
  int count = 1;
  void Fields(FieldVisitor& v) {
    Field(v, "name", name);
    Field(v, "count", count);
  }
};

class Trait : public Behaviour {
  FR_COMPONENT(Trait)
 public:
  int health = 10;
  std::string label;
  Stats stats;
  std::vector<Step> steps;
  Ref<GameObject> target;
  Ref<GameObject> prefab;

  // The names given here are the keys used in the files. A new field also has to go into the
  // message expected by the UnknownField case, which lists them in alphabetical order.
  void Fields(FieldVisitor& v) override {
    Field(v, "health", health);
    Field(v, "label", label);
    Field(v, "stats", stats);
    Field(v, "steps", steps);
    Field(v, "target", target);
    Field(v, "prefab", prefab);
  }
};
FR_REGISTER_COMPONENT(Trait);

// The position in "layers" is the layer's number, so "Zombie" reads back as layer 1 in the first
// test.
const char* kProject = R"({"tags": ["Untagged", "Zombie"], "layers": ["Default", "Zombie"]})";

// Walker/{Body/{Head, Hat}, Arm}; the arm carries two Traits.
const char* kWalker = R"({
  "name": "Walker", "tag": "Zombie",
  "components": [{"type": "Trait", "health": 100, "label": "walker", "stats": {"armor": 1, "speed": 2},
                  "steps": [{"name": "a", "count": 5}, {"name": "b"}], "target": "Body/Head"}],
  "children": [
    {"name": "Body", "children": [{"name": "Head", "components": [{"type": "Trait", "health": 1}]},
                                  {"name": "Hat", "components": [{"type": "Trait"}]}]},
    {"name": "Arm", "components": [{"type": "Trait", "health": 2}, {"type": "Trait", "health": 3}]}]
})";

// In the keys of "set" and "remove", "" is the root, "#Trait" a component on it and ":1" the
// second of that type, counted from zero. These keys name objects as the base has them:
// "Body/Head" is used although the same edit renames it, and "Arm#Trait:1" although "Arm#Trait:0"
// is removed. The references in the added parts use the new names instead, as "../Skull" and
// "/Runner/Body/Skull" do.
const char* kRunner = R"({
  "base": "units/Walker", "name": "Runner", "position": [1, 2],
  "set": {"": {"layer": "Zombie"},
          "#Trait": {"health": 50, "stats": {"speed": 3}, "steps": [{"count": 7}]},
          "Body/Head": {"name": "Skull", "active": false},
          "Arm#Trait:1": {"health": 9, "enabled": false}},
  "add": {"Body": [{"name": "Horn", "components": [{"type": "Trait", "target": "../Skull"}]}],
          "": [{"template": "units/Walker", "name": "Pet", "set": {"#Trait": {"target": "/Runner/Body/Skull"}}}]},
  "addComponents": {"Body": [{"type": "Trait", "health": 4}]},
  "remove": ["Body/Hat", "Arm#Trait:0"]
})";

void WriteUnits(const TempContent& files) {
  files.Write("project.json", kProject);
  files.Write("templates/units/Walker.json", kWalker);
  files.Write("templates/units/Runner.json", kRunner);
  // The path says Skull and not Head, because a variant sees its base with the base's own edits
  // already made.
  files.Write("templates/units/Sprinter.json",
              R"({"base": "units/Runner", "set": {"#Trait": {"label": "sprinter"}, "Body/Skull": {"active": true}}})");
  // Two children of the same name, for the case where a path fits more than one object.
  files.Write("templates/units/Twins.json", R"({"name": "Twins", "children": [{"name": "A"}, {"name": "A"}]})");
}

// The index counts only the Traits on the object. A null object gives null, while an index past
// the last Trait throws from at().
Trait* TraitOf(GameObject* object, int index = 0) {
  return object ? object->GetComponents<Trait>().at(static_cast<std::size_t>(index)) : nullptr;
}
// The path is relative to the root, which must not be null itself. A path that leads nowhere gives
// null, which the tests use to show that an old name is gone.
GameObject* Below(GameObject* root, const char* path) {
  Transform* t = root->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}
// Lists direct children only, in their order, so a comparison also checks where an added child was
// placed.
std::vector<std::string> ChildNames(GameObject* object) {
  std::vector<std::string> names;
  for (Transform* child : object->transform()->children()) names.push_back(child->gameObject()->name);
  return names;
}

class VariantTest : public EngineFixture {
 protected:
  // Only writes the files; each test then restarts the engine on them.
  void SetUp() override {
    WriteUnits(files);
    files.Write("scenes/scenes.json", R"(["Main", "Other"])");
    // W1 overrides both references, one with a scene object and one with a template. W2 overrides
    // nothing and shows what an instance has by itself.
    files.Write("scenes/Main.json", R"({"objects": [
      {"name": "Manager", "components": [{"type": "Trait", "health": 8}]},
      {"template": "units/Walker", "name": "W1", "position": [3, 0],
       "set": {"#Trait": {"target": "/Manager", "prefab": {"template": "units/Runner"}}}},
      {"template": "units/Walker", "name": "W2"}]})");
    // A scene has no single root, so the paths here start at the name of a top object, and adding
    // under "" puts Extra beside those objects.
    files.Write("scenes/Other.json", R"({"base": "Main",
      "set": {"W1#Trait": {"health": 7}, "W2/Body/Head": {"active": false}},
      "remove": ["Manager"],
      "add": {"": [{"name": "Extra"}], "W2": [{"name": "Flag"}]}})");
  }
  TempContent files;
};

TEST_F(VariantTest, VariantCopiesItsBaseThenSetsAddsAndRemoves) {
  Restart(files.path());
  GameObject* walker = engine().content().Template("units/Walker");
  GameObject* runner = engine().content().Template("units/Runner");
  ASSERT_TRUE(walker && runner);
  EXPECT_TRUE(runner->isTemplate());

  // Root: the base's tag and the variant's name, layer and position.
  EXPECT_EQ(runner->name, "Runner");
  EXPECT_EQ(runner->tag, "Zombie");
  EXPECT_EQ(runner->layer(), 1);
  EXPECT_EQ(runner->transform()->localPosition(), (Vector3{1, 2}));

  // Set: given fields override, a record merges, a list is replaced with elements from their defaults.
  Trait* t = TraitOf(runner);
  EXPECT_EQ(t->health, 50);
  EXPECT_EQ(t->label, "walker");
  EXPECT_EQ(t->stats.armor, 1);
  EXPECT_FLOAT_EQ(t->stats.speed, 3.0f);
  // Walker has two steps, "a" with 5 and "b" with the default count. One element with a default
  // name shows that the list was neither merged by position nor added to.
  ASSERT_EQ(t->steps.size(), 1u);
  EXPECT_EQ(t->steps[0].name, "step");
  EXPECT_EQ(t->steps[0].count, 7);

  // A copied reference points into the copy, at the object the set renamed.
  GameObject* skull = Below(runner, "Body/Skull");
  ASSERT_NE(skull, nullptr);
  // Runner does not set this target. Walker's file gives it as "Body/Head", but the copy follows
  // the object and not the path, so the rename does not break it.
  EXPECT_EQ(t->target.get(), skull);
  EXPECT_FALSE(skull->activeSelf());
  EXPECT_EQ(Below(runner, "Body/Head"), nullptr);

  // Remove and add: the hat is gone, the horn is last below the body and points at the skull.
  EXPECT_EQ(ChildNames(Below(runner, "Body")), (std::vector<std::string>{"Skull", "Horn"}));
  // Horn's "../Skull" starts at Horn itself: up to Body, then down to its sibling.
  EXPECT_EQ(TraitOf(Below(runner, "Body/Horn"))->target.get(), skull);
  EXPECT_EQ(TraitOf(Below(runner, "Body"))->health, 4);
  // "#Trait:1" is the base's second Trait, which stays once the first is removed.
  GameObject* arm = Below(runner, "Arm");
  ASSERT_EQ(arm->GetComponents<Trait>().size(), 1u);
  // The arm's Traits had health 2 and 3 in Walker. The 9 was meant for the second, so finding it
  // on the one that is left shows that the index was counted before the removal.
  EXPECT_EQ(TraitOf(arm)->health, 9);
  EXPECT_FALSE(TraitOf(arm)->enabled());

  // An added instance keeps the template's names below its own and its overrides see the whole file.
  GameObject* pet = Below(runner, "Pet");
  ASSERT_NE(pet, nullptr);
  // Pet is built from Walker and not from Runner, so its body still has a Head and Runner's edits
  // do not reach inside it.
  EXPECT_EQ(ChildNames(pet), (std::vector<std::string>{"Body", "Arm"}));
  // This reference leaves the pet for an object elsewhere in the same file, which is why its path
  // starts at the root's name.
  EXPECT_EQ(TraitOf(pet)->target.get(), skull);
  EXPECT_EQ(TraitOf(Below(pet, "Body/Head"))->health, 1);

  // The base is untouched.
  EXPECT_EQ(TraitOf(walker)->health, 100);
  // Runner is already built by now, so edits made to the base in place instead of to a copy would
  // show here.
  EXPECT_EQ(TraitOf(walker)->target.get(), Below(walker, "Body/Head"));
  EXPECT_EQ(ChildNames(Below(walker, "Body")), (std::vector<std::string>{"Head", "Hat"}));

  // Instantiating a variant is like instantiating any template.
  GameObject* live = Instantiate(runner);
  EXPECT_EQ(live->name, "Runner(Clone)");
  EXPECT_EQ(TraitOf(live)->target.get(), Below(live, "Body/Skull"));
  // The reference leads out of the pet but stays inside the tree being copied, so it must move to
  // the clone's skull and not stay at the template's.
  EXPECT_EQ(TraitOf(Below(live, "Pet"))->target.get(), Below(live, "Body/Skull"));
}

TEST_F(VariantTest, ABaseMayHaveABase) {
  Restart(files.path());
  GameObject* sprinter = engine().content().Template("units/Sprinter");
  ASSERT_NE(sprinter, nullptr);
  EXPECT_EQ(sprinter->name, "Runner");  // names come from the chain unless set
  EXPECT_EQ(TraitOf(sprinter)->label, "sprinter");
  // Walker says 100, Runner 50 and Sprinter nothing: the nearest file that sets the field decides.
  EXPECT_EQ(TraitOf(sprinter)->health, 50);
  // Runner switches the skull off and Sprinter switches it on again, so the last edit in the chain
  // wins.
  EXPECT_TRUE(Below(sprinter, "Body/Skull")->activeSelf());
  EXPECT_EQ(TraitOf(sprinter)->target.get(), Below(sprinter, "Body/Skull"));
  // The target is written in Runner's file, yet it must point into Sprinter's copy and not back
  // into Runner.
  EXPECT_EQ(TraitOf(Below(sprinter, "Pet"))->target.get(), Below(sprinter, "Body/Skull"));
}

TEST_F(VariantTest, SceneInstancesAndSceneVariants) {
  Restart(files.path());
  ASSERT_TRUE(engine().LoadSceneNow("Main"));
  GameObject* manager = GameObject::Find("/Manager");
  GameObject* w1 = GameObject::Find("/W1");
  GameObject* w2 = GameObject::Find("/W2");
  ASSERT_TRUE(manager && w1 && w2);
  EXPECT_EQ(GameObject::Find("/W1/Body/Head")->name, "Head");  // no "(Clone)" anywhere
  EXPECT_EQ(w1->transform()->position(), (Vector3{3, 0}));
  // The override points at a scene object; the other instance's inside reference at its own copy.
  EXPECT_EQ(TraitOf(w1)->target.get(), manager);
  // Compares addresses: the field holds the shared template itself, not an instance made from it.
  EXPECT_EQ(TraitOf(w1)->prefab.get(), engine().content().Template("units/Runner"));
  EXPECT_EQ(TraitOf(w2)->target.get(), GameObject::Find("/W2/Body/Head"));
  // W1's override of the Trait gives only the two references, so the health is still Walker's.
  EXPECT_EQ(TraitOf(w1)->health, 100);

  ASSERT_TRUE(engine().LoadSceneNow("Other"));
  std::vector<std::string> roots;
  for (GameObject* root : scene().roots()) roots.push_back(root->name);
  // The base's objects keep their order without the manager, and the added one comes last.
  EXPECT_EQ(roots, (std::vector<std::string>{"W1", "W2", "Extra"}));
  // Looked up again because the earlier pointer belongs to the scene that was just replaced.
  w1 = GameObject::Find("/W1");
  EXPECT_EQ(TraitOf(w1)->health, 7);
  EXPECT_FALSE(TraitOf(w1)->target);  // its target was removed with the manager
  EXPECT_FALSE(GameObject::Find("/W2")->transform()->Find("Body/Head")->gameObject()->activeSelf());
  EXPECT_EQ(ChildNames(GameObject::Find("/W2")), (std::vector<std::string>{"Body", "Arm", "Flag"}));
  // W2 gained a child and an inactive head from the scene variant, but its inside reference still
  // points at its own head.
  EXPECT_EQ(TraitOf(GameObject::Find("/W2"))->target.get(), GameObject::Find("/W2")->transform()->Find("Body/Head")->gameObject());
  // The base scene is untouched by its variant.
  ASSERT_TRUE(engine().LoadSceneNow("Main"));
  // The variant set this to 7, so 100 shows that loading it left nothing behind in Main's data.
  EXPECT_EQ(TraitOf(GameObject::Find("/W1"))->health, 100);
  EXPECT_NE(GameObject::Find("/Manager"), nullptr);
}

// One faulty file and the message it must give. A case that needs a second file, such as a broken
// base or the other half of a cycle, also fills the last two members; otherwise they stay null and
// nothing more is written.
struct BadVariant {
  const char* name;
  const char* file;
  const char* text;
  // Must not begin with a slash: it is joined to the content folder as a path, and an absolute
  // right side would replace the folder.
  const char* message;  // the whole message after "content error: <content dir>/"
  const char* otherFile = nullptr;
  const char* otherText = nullptr;
};

class VariantErrorTest : public EngineFixture, public ::testing::WithParamInterface<BadVariant> {};

TEST_P(VariantErrorTest, NamesTheFileAndThePointerThatHoldTheMistake) {
  TempContent files;
  WriteUnits(files);
  files.Write("scenes/scenes.json", R"(["Main"])");
  files.Write("scenes/Main.json", R"({"objects": []})");
  // The case's files are written after the valid ones, so a case may put its own text in place of
  // scenes/Main.json, as ErrorInsideASceneInstance does.
  if (GetParam().otherFile) files.Write(GetParam().otherFile, GetParam().otherText);
  files.Write(GetParam().file, GetParam().text);
  // Compares the whole text, so a change to the wording, the file named or the pointer fails the
  // case.
  EXPECT_EQ(RestartError(files.path()), "content error: " + (files.path() / GetParam().message).string());
}

// The part after "at" is a JSON Pointer, in which a slash inside a key is written "~1": the key
// "Body/Hed" under "set" becomes /set/Body~1Hed. Most cases break a template that the empty scene
// never uses, so the start has to check templates whether or not a scene needs them. In a cycle
// the error names the file whose entry closes the loop: A builds on B, and the base in B leads
// back to A, so B is reported. The first member becomes part of the test's name and must be
// unique, with letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Cases, VariantErrorTest,
    ::testing::Values(
        BadVariant{"UnknownPath", "templates/t.json", R"({"base": "units/Walker", "set": {"Body/Hed": {"active": false}}})",
                   "templates/t.json at /set/Body~1Hed: no object at the path \"Body/Hed\""},
        BadVariant{"UnknownComponentType", "templates/t.json", R"({"base": "units/Walker", "set": {"Body/Head#Nope": {}}})",
                   "templates/t.json at /set/Body~1Head#Nope: unknown component type \"Nope\""},
        BadVariant{"MissingComponent", "templates/t.json", R"({"base": "units/Walker", "remove": ["Body#Trait"]})",
                   "templates/t.json at /remove/0: the object at \"Body\" has no Trait"},
        BadVariant{"MissingSecondComponent", "templates/t.json", R"({"base": "units/Walker", "set": {"Body/Head#Trait:1": {}}})",
                   "templates/t.json at /set/Body~1Head#Trait:1: the object at \"Body/Head\" has only 1 Trait"},
        BadVariant{"UnknownField", "templates/t.json", R"({"base": "units/Walker", "set": {"#Trait": {"helth": 1}}})",
                   "templates/t.json at /set/#Trait/helth: unknown field \"helth\" for Trait (its fields: "
                   "health, label, prefab, stats, steps, target)"},
        BadVariant{"WrongFieldType", "templates/t.json", R"({"base": "units/Walker", "set": {"Body/Head#Trait": {"health": "lots"}}})",
                   "templates/t.json at /set/Body~1Head#Trait/health: expected an integer, got \"lots\""},
        BadVariant{"WrongRecordFieldType", "templates/t.json", R"({"base": "units/Walker", "set": {"#Trait": {"stats": {"armor": 1.5}}}})",
                   "templates/t.json at /set/#Trait/stats/armor: expected an integer, got 1.5"},
        BadVariant{"BrokenOverrideReference", "templates/t.json",
                   R"({"base": "units/Walker", "set": {"#Trait": {"target": "Body/Hat/Nope"}}})",
                   "templates/t.json at /set/#Trait/target: broken reference: no object at the path \"Body/Hat/Nope\""},
        BadVariant{"BadBaseName", "templates/t.json", R"({"base": "units/Nope"})",
                   "templates/t.json at /base: there is no template \"units/Nope\" (templates/units/Nope.json)"},
        BadVariant{"BaseNotAName", "templates/t.json", R"({"base": 3})",
                   "templates/t.json at /base: expected the path of a template, got 3"},
        BadVariant{"UnknownEditKey", "templates/t.json", R"({"base": "units/Walker", "sett": {}})",
                   "templates/t.json at /sett: unknown field \"sett\" for a template variant (its fields: active, add, "
                   "addComponents, base, layer, name, position, remove, rotation, scale, set, tag)"},
        BadVariant{"ComponentsInAnInstance", "templates/t.json",
                   R"({"name": "T", "children": [{"template": "units/Walker", "components": []}]})",
                   "templates/t.json at /children/0/components: unknown field \"components\" for an instance (its "
                   "fields: active, add, addComponents, layer, name, position, remove, rotation, scale, set, tag, template)"},
        BadVariant{"ObjectKeyThatIsNot", "templates/t.json", R"({"base": "units/Walker", "set": {"Arm": {"health": 1}}})",
                   "templates/t.json at /set/Arm/health: unknown field \"health\" for an object (its fields: active, layer, "
                   "name, position, rotation, scale, tag)"},
        BadVariant{"AmbiguousPath", "templates/t.json", R"({"base": "units/Twins", "set": {"A": {"active": false}}})",
                   "templates/t.json at /set/A: the path \"A\" names more than one object"},
        BadVariant{"RemoveRoot", "templates/t.json", R"({"base": "units/Walker", "remove": [""]})",
                   "templates/t.json at /remove/0: an instance cannot remove its own root"},
        BadVariant{"RemoveTwice", "templates/t.json", R"({"base": "units/Walker", "remove": ["Body", "Body/Head"]})",
                   "templates/t.json at /remove/1: this is already removed by /remove/0"},
        BadVariant{"SetWhatIsRemoved", "templates/t.json",
                   R"({"base": "units/Walker", "remove": ["Body"], "set": {"Body/Head#Trait": {"health": 2}}})",
                   "templates/t.json at /set/Body~1Head#Trait: this path names what /remove/0 removes"},
        BadVariant{"AddToAComponent", "templates/t.json", R"({"base": "units/Walker", "add": {"Arm#Trait": []}})",
                   "templates/t.json at /add/Arm#Trait: expected the path of an object, not of a component"},
        BadVariant{"ErrorInsideASceneInstance", "scenes/Main.json",
                   R"({"objects": [{"name": "A"}, {"template": "units/Walker", "set": {"Arm#Trait:1": {"health": true}}}]})",
                   "scenes/Main.json at /objects/1/set/Arm#Trait:1/health: expected an integer, got true"},
        BadVariant{"BadSceneBase", "scenes/Main.json", R"({"base": "Nope"})",
                   "scenes/Main.json at /base: there is no scene \"Nope\" (scenes/Nope.json)"},
        BadVariant{"ScenePathWithoutRoot", "scenes/Main.json", R"({"base": "Base", "set": {"": {"active": false}}})",
                   "scenes/Main.json at /set/: a scene's paths start at the name of one of its objects", "scenes/Base.json",
                   R"({"objects": [{"name": "A"}]})"},
        // The mistake is in the base: the error names the base's file, not the variant's.
        BadVariant{"MistakeInTheBase", "templates/a.json", R"({"base": "units/Broken"})",
                   "templates/units/Broken.json at /components/0/health: expected an integer, got \"x\"", "templates/units/Broken.json",
                   R"({"components": [{"type": "Trait", "health": "x"}]})"},
        BadVariant{"CycleOfBases", "templates/units/A.json", R"({"base": "units/B"})",
                   "templates/units/B.json at /base: the files build on each other in a cycle: templates/units/A.json "
                   "-> templates/units/B.json -> templates/units/A.json",
                   "templates/units/B.json", R"({"base": "units/A"})"},
        BadVariant{"TemplateContainsItself", "templates/units/A.json", R"({"name": "A", "children": [{"template": "units/A"}]})",
                   "templates/units/A.json at /children/0/template: the files build on each other in a cycle: "
                   "templates/units/A.json -> templates/units/A.json"},
        BadVariant{"CycleOfScenes", "scenes/Main.json", R"({"base": "Loop"})",
                   "scenes/Loop.json at /base: the files build on each other in a cycle: scenes/Main.json -> "
                   "scenes/Loop.json -> scenes/Main.json",
                   "scenes/Loop.json", R"({"base": "Main"})"}),
    [](const ::testing::TestParamInfo<BadVariant>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fr::test
