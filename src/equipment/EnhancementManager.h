#pragma once
// The end-of-wave enhancement offers. Each opening draws one level, fills every offer place of the panel
// with a different card of that level, and lets each place be re-rolled once; picking a card closes the
// panel, and every card that was on screen then is out for the rest of the game. A place's re-roll button
// can be pressed only while the place shows a card it has not re-rolled yet.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Singleton.h"

namespace fr {

class Button;
class RectTransform;

class EnhancementManager final : public Singleton<EnhancementManager> {
  FR_COMPONENT(EnhancementManager)
 public:
  static constexpr int kLevels = 3;

  struct Offer {
    Ref<GameObject> object;
    int level = 0;
    std::string code;
  };
  struct Enhancement {
    Ref<GameObject> prefab;
    std::string code;
  };

  std::vector<Ref<RectTransform>> spawnPoints;
  std::vector<Ref<Button>> rerollButtons;  // by offer place
  Ref<GameObject> uiPanel;
  // Shown only when an opening has no card left on screen, so the panel can always be closed.
  Ref<GameObject> closeButton;
  std::map<int, Offer> spawnedObjects;  // by offer place
  std::set<std::string> usedCodes;
  std::set<std::string> destroyedCodes;
  std::map<int, bool> refreshed;  // by offer place
  std::map<int, std::vector<Enhancement>> enhancementPrefabsByLevel;
  int currentLevel = 0;

  void OnUIActive(bool isActive);
  void OnRefreshButtonClicked(GameObject* spawnPoint);
  void OnEnhancementClicked();
  void OnUIClosed();
  void LoadAllEnhancementPrefabs();

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Methods(MethodBinder& m) override;

 private:
  int GetRandomLevel() const;
  void SpawnEnhancements(int level);
  // Puts a card of `level` not yet used into the place; false when none is left.
  bool SpawnAt(int place, int level);
  std::vector<const Enhancement*> Available(int level) const;
  void ShowCloseWhenEmpty();
  void ShowRerolls();
};

}  // namespace fr
