/*
 * Exercises the loading of JSON content: a sample component with fields of many kinds is written
 * into templates and scenes, loaded by restarting the engine on their folder, then checked after
 * copying, scene changes and dumping. The later tests spoil the content in one way at a time and
 * mostly compare the whole error text, so a message must name the file, the place inside it and
 * the problem. Files have to be written before the restart, because that is when the folder is
 * read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/content/Resources.h"
#include "platform/content/SceneDump.h"
#include "platform/core/TypeRegistry.h"
#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

namespace fr::test {
enum class Mood { Calm, Angry };
}
// The names stand in the order of the enumerators, so a new mood needs its name at the matching
// place.
FR_ENUM_NAMES(fr::test::Mood, "Calm", "Angry");

namespace fr::test {
namespace {

// Counts Sample::OnDestroy calls. It outlives the engine and the fixture, so SetUp sets it back to
// zero for each test.
int destroyed = 0;

// A record held in a component's list rather than a component itself. It is not registered under a
// type name, so a loading error calls it "this record" and lists the names given in Fields().
struct Wave {
  std::string name;
  int count = 0;
  Ref<GameObject> prefab;
  void Fields(FieldVisitor& v) {
    Field(v, "name", name);
    Field(v, "count", count);
    Field(v, "prefab", prefab);
  }
};

// The defaults differ from the values in kUnit, so a field that is skipped while loading or
// copying shows up as a failed comparison.
class Sample : public Behaviour {
  FR_COMPONENT(Sample)
 public:
  int health = 10;
  float speed = 1.5f;
  std::string label;
  bool flag = false;
  Vector2 offset;
  Color tint;
  Mood mood = Mood::Calm;
  Ref<GameObject> head;
  Ref<Sample> peer;
  Ref<GameObject> prefab;
  std::vector<Wave> waves;
  std::vector<int> numbers;

  // This list is what JSON may set: a name missing here is refused as an unknown field, and the
  // error lists these names in sorted order. Adding a field therefore also changes the text
  // expected by the UnknownField case.
  void Fields(FieldVisitor& v) override {
    Field(v, "health", health);
    Field(v, "speed", speed);
    Field(v, "label", label);
    Field(v, "flag", flag);
    Field(v, "offset", offset);
    Field(v, "tint", tint);
    Field(v, "mood", mood);
    Field(v, "head", head);
    Field(v, "peer", peer);
    Field(v, "prefab", prefab);
    Field(v, "waves", waves);
    Field(v, "numbers", numbers);
  }
  void OnDestroy() override { ++destroyed; }
};
FR_REGISTER_COMPONENT(Sample);

// Objects may use only tags and layers declared here; the UndeclaredTag and UndeclaredLayer cases
// rely on "Boss" and "Sky" being absent.
const char* kProject = R"({"tags": ["Untagged", "Zombie"], "layers": ["Default", "Zombie"]})";

// Mixes the kinds of reference: "head" is a path below this object, "peer" starts at the root with
// "/" and leads back to the same component, and "prefab" names another template. A copy must
// redirect the first two to itself and keep the third. Head is inactive, so resolving a path has
// to find inactive objects too.
const char* kUnit = R"({
  "name": "Unit", "tag": "Zombie", "layer": "Zombie", "position": [1, 2],
  "components": [{
    "type": "Sample", "health": 270, "speed": 0.25, "label": "铁桶", "flag": true, "offset": [0.5, -1],
    "tint": "#ff000080", "mood": "Angry", "head": "Body/Head", "peer": "/Unit",
    "prefab": {"template": "units/Bullet"},
    "waves": [{"name": "1-1", "count": 3, "prefab": {"template": "units/Bullet"}}, {"name": "1-2", "count": 5}],
    "numbers": [1, 2, 3]
  }],
  "children": [{"name": "Body", "children": [{"name": "Head", "active": false}]}]
})";

class ContentTest : public EngineFixture {
 protected:
  // Only writes the files and does not load them, so a test can add or spoil some before it calls
  // Restart.
  void SetUp() override {
    destroyed = 0;
    files.Write("project.json", kProject);
    files.Write("scenes/scenes.json", R"(["Main", "Other"])");
    // A refers to B, which comes after it, and B refers back to A, so neither order of reading
    // would do: references can be connected only once both roots exist.
    files.Write("scenes/Main.json", R"({"objects": [
      {"name": "A", "components": [{"type": "Sample", "peer": "/B", "prefab": {"template": "units/Unit"}}]},
      {"name": "B", "components": [{"type": "Sample", "head": "/A"}]}]})");
    files.Write("scenes/Other.json", R"({"objects": [{"name": "C"}]})");
    files.Write("templates/units/Unit.json", kUnit);
    files.Write("templates/units/Bullet.json", R"({"name": "Bullet"})");
  }
  TempContent files;
};

TEST_F(ContentTest, InstantiateCopiesEveryFieldAndRemapsInsideReferences) {
  Restart(files.path());
  GameObject* unit = Resources::Load<GameObject>("units/Unit");
  ASSERT_NE(unit, nullptr);
  EXPECT_TRUE(unit->isTemplate());
  GameObject* bullet = Resources::Load<GameObject>("units/Bullet");

  GameObject* a = Instantiate(unit);
  // A position given here replaces the template's own [1, 2].
  GameObject* b = Instantiate(unit, Vector3{5, 5}, 0.0f);
  EXPECT_EQ(a->name, "Unit(Clone)");
  EXPECT_EQ(a->tag, "Zombie");
  EXPECT_EQ(a->layer(), LayerMask::NameToLayer("Zombie"));
  EXPECT_EQ(a->transform()->position(), (Vector3{1, 2}));
  EXPECT_EQ(b->transform()->position(), (Vector3{5, 5}));

  auto* s = a->GetComponent<Sample>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->health, 270);
  EXPECT_FLOAT_EQ(s->speed, 0.25f);
  EXPECT_EQ(s->label, "铁桶");
  EXPECT_TRUE(s->flag);
  EXPECT_EQ(s->offset, (Vector2{0.5f, -1}));
  // The last two hex digits of "#ff000080" are the alpha: 0x80 is 128 of 255.
  EXPECT_NEAR(s->tint.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(s->mood, Mood::Angry);
  EXPECT_EQ(s->numbers, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(s->waves.size(), 2u);
  EXPECT_EQ(s->waves[1].count, 5);

  // Inside references point into the copy; outside ones (templates) stay.
  EXPECT_EQ(s->head.get(), a->transform()->Find("Body/Head")->gameObject());
  // The inactive state set in the template carries over to the copied child.
  EXPECT_FALSE(s->head->activeSelf());
  EXPECT_EQ(s->peer.get(), s);
  EXPECT_EQ(s->prefab.get(), bullet);
  EXPECT_EQ(s->waves[0].prefab.get(), bullet);
  EXPECT_EQ(b->GetComponent<Sample>()->peer.get(), b->GetComponent<Sample>());

  // The copy is independent of its template.
  s->waves.clear();
  EXPECT_EQ(unit->GetComponent<Sample>()->waves.size(), 2u);
  // Copying a live copy works the same way.
  GameObject* again = Instantiate(a);
  EXPECT_EQ(again->name, "Unit(Clone)(Clone)");
  EXPECT_EQ(again->GetComponent<Sample>()->peer.get(), again->GetComponent<Sample>());
  // Given a component, Instantiate returns the matching component of the copy, and its reference
  // to itself follows along.
  auto* typed = Instantiate(s);
  EXPECT_EQ(typed->peer.get(), typed);
}

TEST_F(ContentTest, SceneLoadConnectsRootsAndKeepsOnlyWhatIsMarked) {
  Restart(files.path());
  ASSERT_TRUE(engine().LoadSceneNow("Main"));
  GameObject* a = GameObject::Find("A");
  GameObject* b = GameObject::Find("B");
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(a->isTemplate());
  EXPECT_EQ(a->GetComponent<Sample>()->peer.get(), b->GetComponent<Sample>());
  EXPECT_EQ(b->GetComponent<Sample>()->head.get(), a);
  EXPECT_EQ(SceneManager::activeSceneName(), "Main");

  // Only B is marked to survive. Loading "Other" then destroys A with its one Sample, which is why
  // destroyed is 1, while B keeps its address.
  DontDestroyOnLoad(b);
  // A Ref turns false when its object is destroyed; the plain pointer a would dangle after the
  // step.
  Ref<GameObject> aRef(a);
  EXPECT_TRUE(SceneManager::LoadScene("Other"));
  EXPECT_EQ(SceneManager::activeSceneName(), "Main");  // at the end of the frame
  Step();
  EXPECT_EQ(SceneManager::activeSceneName(), "Other");
  EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 1);
  EXPECT_FALSE(aRef);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(GameObject::Find("B"), b);
  EXPECT_NE(GameObject::Find("C"), nullptr);
  // An unknown name is refused at once with false and a logged error, unlike a valid one, which
  // waits for the end of the frame.
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "there is no scene named \"Nowhere\""));
}

TEST_F(ContentTest, ResourcesTakeUtf8NamesAndLoadFoldersInNameOrder) {
  files.Write("templates/Icons/射手.json", R"({"name": "射手"})");
  files.Write("templates/Icons/b.json", R"({"name": "b"})");
  files.Write("templates/Icons/a.json", R"({"name": "a"})");
  Restart(files.path());
  ASSERT_NE(Resources::Load<GameObject>("Icons/射手"), nullptr);
  EXPECT_EQ(Resources::Load<GameObject>("Icons/none"), nullptr);
  EXPECT_EQ(Resources::Load<GameObject>("../project"), nullptr);  // never outside the templates folder
  std::vector<std::string> names;
  for (GameObject* t : Resources::LoadAll<GameObject>("Icons")) names.push_back(t->name);
  // The files were written in another order. The UTF-8 bytes of 射手 are higher than ASCII letters,
  // so it comes last.
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "射手"}));
}

TEST_F(ContentTest, SpritesTakeTheirSizeFromTheSvgOrTheSidecar) {
  files.Write("sprites/px.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120px" height="80"></svg>)");
  files.Write("sprites/box.svg", R"(<svg viewBox="0 0 250 50" xmlns="http://www.w3.org/2000/svg"></svg>)");
  files.Write("sprites/side.svg", R"(<svg width="10" height="10"></svg>)");
  files.Write("sprites/side.json", R"({"size": [1.5, 3], "pivot": [0.5, 0]})");
  files.Write("sprites/bad.svg", R"(<svg width="10cm" height="5cm"></svg>)");
  Restart(files.path());
  Content& content = engine().content();
  // 100 SVG pixels make one unit, with or without "px": 120 by 80 gives 1.2 by 0.8.
  EXPECT_EQ(content.Load<Sprite>("px")->size, (Vector2{1.2f, 0.8f}));
  // Without width and height the last two viewBox numbers count: 250 by 50 gives 2.5 by 0.5.
  EXPECT_EQ(content.Load<Sprite>("box")->size, (Vector2{2.5f, 0.5f}));
  // The sidecar wins over the SVG, whose 10 pixels would give 0.1, and its size is already in
  // units.
  EXPECT_EQ(content.Load<Sprite>("side")->size, (Vector2{1.5f, 3.0f}));
  EXPECT_EQ(content.Load<Sprite>("side")->pivot, (Vector2{0.5f, 0.0f}));
  EXPECT_EQ(content.Load<Sprite>("missing"), nullptr);
  // Centimetres are not accepted as a size. The restart above went through with this file in the
  // folder, so the error comes when the sprite is asked for; an absent sprite gives null instead.
  EXPECT_THROW(content.Load<Sprite>("bad"), ContentError);
}

TEST_F(ContentTest, DumpWritesFieldsAndReferencesAsPaths) {
  Restart(files.path());
  ASSERT_TRUE(engine().LoadSceneNow("Main"));
  const auto dump = nlohmann::json::parse(DumpScene(engine()));
  EXPECT_EQ(dump["scene"], "Main");
  const auto& a = dump["objects"][0];
  EXPECT_EQ(a["path"], "/A");
  // Index 1, because the dump lists a component ahead of the one Sample that the scene file names.
  const auto& fields = a["components"][1]["fields"];
  EXPECT_EQ(a["components"][1]["type"], "Sample");
  EXPECT_EQ(fields["peer"], "/B");
  // A template is written in the same form the loader reads, which keeps it apart from a path to a
  // scene object.
  EXPECT_EQ(fields["prefab"]["template"], "units/Unit");
  EXPECT_EQ(fields["mood"], "Calm");
  // A reference that was never set is dumped as null rather than left out.
  EXPECT_EQ(fields["head"], nullptr);
}

// One way to spoil valid content: text is written to file, replacing what is there or adding to
// it. The name becomes part of the test's name, so it must be unique and hold only letters, digits
// or underscores.
struct BadFile {
  const char* name;
  const char* file;
  std::string text;
  std::string message;  // the whole message after "content error: <content dir>/"
};

// Used for the nesting cases, where one "children" step opens two levels, an object and a list. 64
// steps fill the 128 levels, so the next object is refused at 64 times "/children/0". In
// FieldNestedDeep the root, the components list and the component take 3 levels and the list at
// "health" is the 4th; 125 steps of "/0" below it reach level 129.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// "k0": 0, ... "kN": 0: N + 1 keys.
std::string KeysUpTo(int last) {
  // The comma goes before each key but the first, so the result fits straight after an opening
  // brace or after a comma. With "type" in front, KeysUpTo(1024) makes 1026 keys, over the limit
  // of 1024.
  std::string out;
  for (int i = 0; i <= last; ++i) out += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": 0";
  return out;
}

class ContentErrorTest : public EngineFixture, public ::testing::WithParamInterface<BadFile> {};

TEST_P(ContentErrorTest, NamesFilePointerAndExpectation) {
  TempContent files;
  files.Write("project.json", kProject);
  files.Write("scenes/scenes.json", R"(["Main"])");
  files.Write("scenes/Main.json", R"({"objects": []})");
  files.Write("templates/units/Bullet.json", R"({"name": "Bullet"})");
  // Written last, so that a case can replace one of the valid files above, such as project.json or
  // scenes.json.
  files.Write(GetParam().file, GetParam().text);
  // The path operator just puts a separator before the message, so joining the folder with a whole
  // sentence keeps its text intact.
  EXPECT_EQ(RestartError(files.path()), "content error: " + (files.path() / GetParam().message).string());
}

// Places are JSON pointers, with "/" for the whole file: "/components/0/health" is the field of
// the first component. The number cases sit beyond what the target type can hold: 3000000000 is
// over 2147483647, 18446744073709551615 would become -1 if cut to 32 bits, and 1e39 is over the
// largest float, about 3.4e38. List elements and record fields are pointed at one by one, as in
// "/components/0/waves/0/count".
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentErrorTest,
    ::testing::Values(
        BadFile{"SyntaxError", "templates/t.json", R"({"name": "T", "components": [{"type": "Sample", "health": }]})",
                "templates/t.json at /components/0/health: not valid JSON: parse error at line 1, column 59: syntax error "
                "while parsing value - "
                "unexpected '}'; expected '[', '{', or a literal"},
        BadFile{"UnknownType", "templates/t.json", R"({"components": [{"type": "Nope"}]})",
                "templates/t.json at /components/0/type: unknown component type \"Nope\""},
        BadFile{"UnknownField", "templates/t.json", R"({"components": [{"type": "Sample", "helth": 1}]})",
                "templates/t.json at /components/0/helth: unknown field \"helth\" for Sample (its fields: flag, "
                "head, health, label, mood, numbers, offset, peer, prefab, speed, tint, waves)"},
        BadFile{"WrongType", "templates/t.json", R"({"components": [{"type": "Sample", "health": "lots"}]})",
                "templates/t.json at /components/0/health: expected an integer, got \"lots\""},
        BadFile{"IntOutOfRange", "templates/t.json", R"({"components": [{"type": "Sample", "health": 3000000000}]})",
                "templates/t.json at /components/0/health: expected a 32-bit integer, got 3000000000"},
        BadFile{"BrokenPath", "templates/t.json", R"({"components": [{"type": "Sample", "head": "Missing"}]})",
                "templates/t.json at /components/0/head: broken reference: no object at the path \"Missing\""},
        BadFile{"MissingNamedComponent", "templates/t.json", R"({"components": [{"type": "Sample", "head": "#Rigidbody2D"}]})",
                "templates/t.json at /components/0/head: broken reference: the object at \"\" has no Rigidbody2D"},
        BadFile{"MissingTemplate", "templates/t.json", R"({"components": [{"type": "Sample", "prefab": {"template": "x/y"}}]})",
                "templates/t.json at /components/0/prefab: broken reference: there is no template \"x/y\" "
                "(templates/x/y.json)"},
        BadFile{"WrongComponent", "templates/t.json",
                R"({"components": [{"type": "Sample", "peer": "Kid"}], "children": [{"name": "Kid"}]})",
                "templates/t.json at /components/0/peer: expected a reference to Sample, but \"Kid\" has none"},
        BadFile{"UnknownEnumValue", "templates/t.json", R"({"components": [{"type": "Sample", "mood": "Sad"}]})",
                "templates/t.json at /components/0/mood: expected one of \"Calm\", \"Angry\", got \"Sad\""},
        BadFile{"ListElement", "templates/t.json", R"({"components": [{"type": "Sample", "waves": [{"count": 1.5}]}]})",
                "templates/t.json at /components/0/waves/0/count: expected an integer, got 1.5"},
        BadFile{"RecordUnknownField", "templates/t.json", R"({"components": [{"type": "Sample", "waves": [{"size": 1}]}]})",
                "templates/t.json at /components/0/waves/0/size: unknown field \"size\" for this record (its "
                "fields: count, name, prefab)"},
        BadFile{"VectorArity", "templates/t.json", R"({"components": [{"type": "Sample", "offset": [1]}]})",
                "templates/t.json at /components/0/offset: expected [x, y], got [1]"},
        BadFile{"UndeclaredTag", "templates/t.json", R"({"tag": "Boss"})",
                "templates/t.json at /tag: the tag \"Boss\" is not declared in project.json"},
        BadFile{"UndeclaredLayer", "templates/t.json", R"({"layer": "Sky"})",
                "templates/t.json at /layer: the layer \"Sky\" is not declared in project.json"},
        BadFile{"UnknownObjectKey", "templates/t.json", R"({"postion": [1, 2]})",
                "templates/t.json at /postion: unknown field \"postion\" for an object (its fields: active, "
                "children, components, layer, name, position, rotation, scale, tag)"},
        BadFile{"NestedChild", "scenes/Main.json", R"({"objects": [{"name": "A"}, {"children": [{"position": "left"}]}]})",
                "scenes/Main.json at /objects/1/children/0/position: expected [x, y] or [x, y, z], got \"left\""},
        BadFile{"MissingScene", "scenes/scenes.json", R"(["Main", "Gone"])", "scenes/Gone.json at /: the file cannot be read"},
        BadFile{"PositionBeyondFloat", "templates/t.json", R"({"position": [1e39, 0]})",
                "templates/t.json at /position/0: expected a number a float can hold (at most 3.4e38 in size), got 1e+39"},
        BadFile{"RotationBeyondFloat", "templates/t.json", R"({"rotation": -1e39})",
                "templates/t.json at /rotation: expected a number a float can hold (at most 3.4e38 in size), got -1e+39"},
        BadFile{"GravityBeyondFloat", "project.json",
                R"({"tags": ["Untagged", "Zombie"], "layers": ["Default", "Zombie"], "gravity": [0, 1e300]})",
                "project.json at /gravity: expected [x, y]"},
        BadFile{"UnsignedIntOutOfRange", "templates/t.json",
                R"({"components": [{"type": "Sample", "numbers": [1, 18446744073709551615]}]})",
                "templates/t.json at /components/0/numbers/1: expected a 32-bit integer, got 18446744073709551615"},
        BadFile{"ChildrenNestedDeep", "templates/t.json", Repeat(R"({"children": [)", 3000) + Repeat("]}", 3000),
                "templates/t.json at " + Repeat("/children/0", 64) + ": nested deeper than 128 levels of lists and objects"},
        BadFile{"ObjectWithTooManyKeys", "templates/t.json", "{" + KeysUpTo(100000) + "}",
                "templates/t.json at /: an object holds more than 1024 keys"},
        BadFile{"ComponentWithTooManyKeys", "templates/t.json", R"({"components": [{"type": "Sample", )" + KeysUpTo(1024) + "}]}",
                "templates/t.json at /components/0: an object holds more than 1024 keys"},
        BadFile{"FieldNestedDeep", "templates/t.json",
                R"({"components": [{"type": "Sample", "health": )" + Repeat("[", 5000) + Repeat("]", 5000) + "}]}",
                "templates/t.json at /components/0/health" + Repeat("/0", 125) + ": nested deeper than 128 levels of lists and objects"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// What is not a regular file of at most 16 MiB is reported as the file it is, not read (a FIFO would block,
// a device never end) and not skipped.
TEST_F(ContentTest, OnlyRegularFilesWithinTheSizeLimitAreRead) {
  namespace fs = std::filesystem;
  // Says what to put at file's place: make gets the full path after any regular file there has
  // been removed, and problem is the end of the expected message.
  struct Case {
    const char* name;
    const char* file;
    std::function<void(const fs::path&)> make;
    const char* problem;
  };
  // The lambdas return nothing because ASSERT_EQ may leave only a void function; a failure there
  // ends the lambda, not the test. FolderScene creates a folder inside Main.json, which makes
  // Main.json itself a folder.
  const Case cases[] = {
      {"FifoProject", "project.json", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "it is a FIFO, not a regular file"},
      {"FifoScene", "scenes/Main.json", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "it is a FIFO, not a regular file"},
      {"DeviceSceneList", "scenes/scenes.json", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "it is a device, not a regular file"},
      {"OversizeProject", "project.json",
       [](const fs::path& p) {
         std::ofstream(p) << kProject;
         fs::resize_file(p, 16 * 1024 * 1024 + 1);  // sparse: costs no disk
       },
       "it is larger than 16 MiB"},
      {"LinkLoopTemplate", "templates/units/Loop.json",
       [](const fs::path& p) {
         // Two links name each other, Loop.json to Loop.json.2 and back. The targets are bare file
         // names, which resolve in the folder that holds the links.
         fs::create_symlink(p.filename().string() + ".2", p);
         fs::create_symlink(p.filename(), p.string() + ".2");
       },
       "its symbolic links form a loop"},
      {"FolderScene", "scenes/Main.json", [](const fs::path& p) { fs::create_directories(p / "inner"); }, "it is a folder"},
  };
  for (const Case& c : cases) {
    // A fresh folder for each case, so that a FIFO or link made by one cannot spoil the next.
    TempContent content;
    content.Write("project.json", kProject);
    content.Write("scenes/scenes.json", R"(["Main"])");
    content.Write("scenes/Main.json", R"({"objects": []})");
    content.Write("templates/units/Unit.json", R"({"name": "Unit"})");
    const fs::path file = content.path() / c.file;
    // Removing a file that does not exist is no error, which LinkLoopTemplate needs, as its
    // Loop.json was never written.
    fs::remove(file);
    c.make(file);
    EXPECT_EQ(RestartError(content.path()), "content error: " + file.string() + " at /: the file cannot be read: " + c.problem) << c.name;
  }
}

// Each file is within the nesting limit, but the copy would put objects deeper than it.
TEST_F(ContentTest, InstancesCannotStackTreesDeeperThanTheLimit) {
  // Each level wraps inner in one more object. A.json holds 41 objects in a chain, the 40 wrappers
  // and the "{}", and takes 81 levels of lists and objects, within 128. B.json puts that chain
  // below 30 wrappers of its own, which makes 71 nested objects, over the limit of 64.
  const auto nest = [](int levels, const std::string& inner) { return Repeat(R"({"children": [)", levels) + inner + Repeat("]}", levels); };
  files.Write("templates/deep/A.json", nest(40, "{}"));
  files.Write("templates/deep/B.json", nest(30, R"({"template": "deep/A"})"));
  // The error points to the place in B.json that asks for the instance, not to A.json, which is
  // valid alone.
  EXPECT_EQ(RestartError(files.path()), "content error: " + (files.path() / "templates/deep/B.json").string() + " at " +
                                            Repeat("/children/0", 30) + "/template: objects nested deeper than 64 levels");
}

TEST_F(ContentTest, AFailedLoadLeavesNothingHalfLoaded) {
  files.Write("templates/units/Broken.json", R"({"components": [{"type": "Nope"}]})");
  // One bad template fails the whole load, though the other files written by SetUp are valid.
  EXPECT_THROW(Restart(files.path()), ContentError);
  EXPECT_TRUE(engine().content().empty());  // the engine kept its old, empty content
  EXPECT_EQ(engine().content().sceneCount(), 0);
  // This template's own file is valid, yet it must not be available after the failed load.
  EXPECT_EQ(engine().content().Template("units/Unit"), nullptr);
}

}  // namespace
}  // namespace fr::test
