/*
 * Turns the scene's rows into a table from id to text and shows one entry at a time. Start fills
 * the table before it shows page 0, and only then subscribes to the pager. Each page event runs
 * ShowPage, which passes the id and icon of that page's first button to ShowEntry.
 */
#include "presentation/bestiary/BestiaryManager.h"

#include <set>

#include "platform/ui/Graphic.h"
#include "presentation/bestiary/BestiaryButton.h"
#include "presentation/menus/MoveUIObject.h"

namespace fr {

FR_REGISTER_COMPONENT(BestiaryManager);

void BestiaryManager::Fields(FieldVisitor& v) {
  Field(v, "nameText", nameText);
  Field(v, "descriptionText", descriptionText);
  Field(v, "displayImage", displayImage);
  Field(v, "entryRows", entryRows);
  Field(v, "pageFirstEntries", pageFirstEntries);
  Field(v, "pager", pager);
}

std::string BestiaryManager::CheckContent(const ProjectSettings&) const {
  // A row copied and not renumbered would silently hide the one it shadows.
  std::set<int> seen;
  for (const EntryRow& row : entryRows) {
    if (!seen.insert(row.id).second) return "entryRows: the id " + std::to_string(row.id) + " appears twice";
  }
  return {};
}

void BestiaryManager::Start() {
  InitializeEntries();
  ShowPage(0);
  if (pager) pager->OnPaged.Subscribe(this, [this](int page) { ShowPage(page); });
}

void BestiaryManager::ShowPage(int page) {
  // A page outside the list leaves the entry in view; with no pages listed, even page 0 is
  // ignored.
  if (page < 0 || page >= static_cast<int>(pageFirstEntries.size())) return;
  if (const BestiaryButton* first = pageFirstEntries[static_cast<std::size_t>(page)].get()) {
    ShowEntry(first->entryId, first->icon);
  }
}

void BestiaryManager::InitializeEntries() {
  entries.clear();
  for (const EntryRow& row : entryRows) entries.insert_or_assign(row.id, Entry{row.name, row.description});
}

void BestiaryManager::ShowEntry(int entryId, const Sprite* sprite) {
  const auto it = entries.find(entryId);
  // An unknown id returns before anything is written, so the old name, text and picture stay
  // together.
  if (it == entries.end()) return;
  if (nameText) nameText->text = it->second.first;
  if (descriptionText) descriptionText->text = it->second.second;
  if (displayImage) displayImage->sprite = sprite;
}

}  // namespace fr
