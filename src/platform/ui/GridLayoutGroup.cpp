/*
 * Arranges children into pages of cells and switches off those on the other pages. Turning a page
 * only changes the page number; changedSinceArrange then reports the difference, and the next
 * Arrange brings the number into range, places the page's children and updates the pager.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace fr {

FR_REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::Fields(FieldVisitor& v) {
  Field(v, "cellSize", cellSize);
  Field(v, "spacing", spacing);
  Field(v, "columns", columns);
  Field(v, "rows", rows);
  Field(v, "page", page);
  Field(v, "pager", pager);
  Field(v, "pageLabel", pageLabel);
  Field(v, "previousButton", previousButton);
  Field(v, "nextButton", nextButton);
}

void GridLayoutGroup::Methods(MethodBinder& m) {
  m.Method("NextPage", &GridLayoutGroup::NextPage);
  m.Method("PreviousPage", &GridLayoutGroup::PreviousPage);
}

bool GridLayoutGroup::changedSinceArrange() const { return !everArranged_ || !(settings() == arranged_); }

void GridLayoutGroup::Arrange() {
  std::vector<RectTransform*> cells;
  std::vector<Ref<Transform>> laidOut;
  int joined = -1;  // the first child the last arrangement did not hold
  for (Transform* child : transform()->children()) {
    auto* rect = child->gameObject()->GetComponent<RectTransform>();
    if (!rect || child->gameObject()->destroyPending()) continue;
    const bool known = std::find(laidOut_.begin(), laidOut_.end(), child) != laidOut_.end();
    // The first arrangement counts no child as new, so it starts from the page that was set.
    // Later, the first new one in child order decides the page, by its index among the cells.
    if (everArranged_ && !known && joined < 0) joined = static_cast<int>(cells.size());
    cells.push_back(rect);
    laidOut.emplace_back(child);
  }
  const int across = std::max(columns, 1);
  const int count = static_cast<int>(cells.size());
  const int perPage = rows > 0 ? across * rows : std::max(count, 1);
  // Rounds up: 7 children in 3 columns and 2 rows give (7 + 5) / 6 = 2 pages, and a newcomer at
  // index 6 turns to page 6 / 6 = 1, the second.
  pageCount_ = std::max(1, (count + perPage - 1) / perPage);
  if (joined >= 0) page = joined / perPage;
  page = std::clamp(page, 0, pageCount_ - 1);
  for (int i = 0; i < count; ++i) {
    RectTransform* r = cells[static_cast<std::size_t>(i)];
    const bool shown = i / perPage == page;
    r->gameObject()->SetActive(shown);
    if (!shown) continue;
    const int slot = i % perPage;
    RectTransform::Settings s = r->settings();
    s.anchorMin = s.anchorMax = Vector2{0.0f, 1.0f};
    s.pivot = Vector2{0.5f, 0.5f};
    // The cell's centre, with y negative downwards from the top-left anchor: for 64-unit cells, no
    // spacing and 3 columns, slot 4 is column 1, row 1, so (96, -96).
    s.anchoredPosition = Vector2{static_cast<float>(slot % across) * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
                                 -(static_cast<float>(slot / across) * (cellSize.y + spacing.y) + cellSize.y * 0.5f)};
    r->Place(s);
  }
  laidOut_ = std::move(laidOut);
  // Taken after page was settled, so that correcting it does not count as a change.
  arranged_ = settings();
  everArranged_ = true;
  ShowPager();
}

void GridLayoutGroup::ShowPager() const {
  if (pager) pager->SetActive(pageCount_ > 1);
  if (pageLabel) pageLabel->text = Format("{0}/{1}", page + 1, pageCount_);
  if (previousButton) previousButton->SetInteractable(page > 0);
  if (nextButton) nextButton->SetInteractable(page < pageCount_ - 1);
}

}  // namespace fr
