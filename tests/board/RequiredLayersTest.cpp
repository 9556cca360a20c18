#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "equipment/EquipmentManager.h"
#include "plants/PlantAttack.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

// The behaviours that rely on a layer or sorting layer by name check it when content loads: a project
// that does not declare it does not start, and the error names the file and the component.
TEST(RequiredLayersTest, ABehavioursLayerMissingFromTheProjectStopsTheLoad) {
  struct Case {
    const char* type;
    const char* problem;
  };
  const Case cases[] = {
      {"PlantAttack", "the layer \"Zombie\" is not declared in project.json"},
      {"Projectile", "the layer \"Zombie\" is not declared in project.json"},
      {"Zombie", "the layer \"Plant\" is not declared in project.json"},
      {"PlantingSystem", "the sorting layer \"Follow\" is not declared in project.json"},
      {"ShovelScript", "the sorting layer \"Follow\" is not declared in project.json"},
      {"SyncSortingLayers", "the sorting layer \"Follow\" is not declared in project.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    TempContent files;
    files.Write("project.json", R"({"tags": [], "layers": []})");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    files.Write("templates/t.json", std::string(R"({"name": "T", "components": [{"type": ")") + c.type + R"("}]})");
    HeadlessBackend backend;
    EngineConfig config;
    config.contentDir = files.path();
    config.configDir = files.path() / "config";
    Engine engine(backend, config);
    try {
      engine.LoadContent();
      ADD_FAILURE() << "the load went through";
    } catch (const ContentError& e) {
      EXPECT_TRUE(e.file().ends_with("templates/t.json")) << e.file();
      EXPECT_EQ(e.jsonPath(), "/components/0");
      EXPECT_EQ(e.problem(), c.problem);
    }
  }
}

class RequiredLayersInCodeTest : public EngineFixture {};

// Built in code, nothing checks the content first: the name is resolved once, when the behaviour wakes,
// and an undeclared one is one error line, not one per frame.
TEST_F(RequiredLayersInCodeTest, AnUndeclaredLayerIsReportedOnceWhenTheBehaviourWakes) {
  GameObject* plant = Make("Plant");
  Add<EquipmentManager>(plant);
  Add<PlantAttack>(plant)->AddAttackLine(0.0f);
  AdvanceSeconds(5.0);
  const auto& entries = log.entries();
  const auto lines = std::count_if(entries.begin(), entries.end(), [](const LogEntry& e) {
    return e.level == LogLevel::Error && e.message == "the layer \"Zombie\" is not declared in project.json";
  });
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace fr::test
