#pragma once
// The bestiary's detail area: a click on a grid button shows that plant's or item's name, description
// and picture. The rows are scene data (id, name, description); the table is filled from them on the
// first tick and never changes afterwards. Paging the grid shows the new page's first entry, so the
// detail area always belongs to the page in view.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"
#include "shared/InsertionOrderedMap.h"

namespace fr {

class BestiaryButton;
class MoveUIObject;

class BestiaryManager final : public Behaviour {
  FR_COMPONENT(BestiaryManager)
 public:
  struct EntryRow {
    int id = 0;
    std::string name;
    std::string description;
    void Fields(FieldVisitor& v) {
      Field(v, "id", id);
      Field(v, "name", name);
      Field(v, "description", description);
    }
  };
  using Entry = std::pair<std::string, std::string>;  // name, description

  Ref<Text> nameText;
  Ref<Text> descriptionText;
  Ref<Image> displayImage;
  std::vector<EntryRow> entryRows;  // the table as content gives it
  // The first entry of each page; the first page's is shown on the first tick, so the detail area is
  // never empty.
  std::vector<Ref<BestiaryButton>> pageFirstEntries;
  Ref<MoveUIObject> pager;
  InsertionOrderedMap<int, Entry> entries;

  void InitializeEntries();
  void ShowEntry(int entryId, const Sprite* sprite);
  void ShowPage(int page);

  void Fields(FieldVisitor& v) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Start() override;
};

}  // namespace fr
