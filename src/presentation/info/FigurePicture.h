#pragma once
// A still picture of a figure made of sprites (a zombie and its parts, the boss) in the UI: one copy of
// `piece` per sprite the figure shows, placed and stacked as the figure draws them on the board, so the
// picture follows the figure's template instead of a separate drawing.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class FigurePicture final : public Behaviour {
  FR_COMPONENT(FigurePicture)
 public:
  Ref<GameObject> piece;        // an inactive child with an Image, copied for each sprite
  float unitsPerWorld = 40.0f;  // canvas units per world unit at most; a larger figure shrinks to fit the rectangle
  // Children left out by name: marks the figure shows only now and then (a zombie's butter, ice, ...).
  std::vector<std::string> leaveOut;

  // Draws `figure` (a stored prefab or a scene object, active or not); nothing for null.
  void Show(GameObject* figure);
  const GameObject* shown() const { return shown_.get(); }

  void Fields(FieldVisitor& v) override;

 private:
  Ref<GameObject> shown_;
  bool drawn_ = false;
};

}  // namespace fr
