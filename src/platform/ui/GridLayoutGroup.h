#pragma once
// Lays the children that have a RectTransform out in cells of `cellSize`, `columns` to a row from the
// group's top left, each centred in its cell at its own size. With `rows` set, a page holds
// columns x rows children and only the current page's are active: the grid owns its children's
// activity. A child that joins turns to its page, so whatever arrives is in sight; a page past the
// last turns back to the last.
//
// The optional pager shows while there is more than one page: its label reads "page/pages", and its
// buttons go back and on, not interactable at the ends.
#include <vector>

#include "platform/ui/LayoutGroup.h"

namespace fr {

class Selectable;
class Text;

class GridLayoutGroup final : public LayoutGroup {
  FR_COMPONENT(GridLayoutGroup)
 public:
  Vector2 cellSize{64.0f, 64.0f};
  Vector2 spacing;
  int columns = 1;
  int rows = 0;  // 0: one page, as many rows as it takes
  int page = 0;
  Ref<GameObject> pager;
  Ref<Text> pageLabel;
  Ref<Selectable> previousButton;
  Ref<Selectable> nextButton;

  void NextPage() { ++page; }
  void PreviousPage() { --page; }
  // As many as it takes for the children Arrange laid out, at least one.
  int pageCount() const { return pageCount_; }

  void Arrange() override;
  bool changedSinceArrange() const override;
  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;

 private:
  struct Settings {
    Vector2 cellSize, spacing;
    int columns, rows, page;
    friend bool operator==(const Settings&, const Settings&) = default;
  };
  Settings settings() const { return {cellSize, spacing, columns, rows, page}; }
  void ShowPager() const;

  Settings arranged_{};
  bool everArranged_ = false;
  int pageCount_ = 1;
  std::vector<Ref<Transform>> laidOut_;  // the children the last Arrange laid out
};

}  // namespace fr
