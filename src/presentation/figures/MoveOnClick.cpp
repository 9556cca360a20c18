/*
 * Eases the object towards a target point that each click replaces, even in mid-glide.
 */
#include "presentation/figures/MoveOnClick.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace fr {

FR_REGISTER_COMPONENT(MoveOnClick);

void MoveOnClick::Fields(FieldVisitor& v) {
  Field(v, "moveSpeed", moveSpeed);
  Field(v, "targetPosition", targetPosition);
}

// Replaces any position loaded from content, so the object rests until the first click.
void MoveOnClick::Start() { targetPosition = transform()->position(); }

void MoveOnClick::Update() {
  const Vector3 at = transform()->position();
  if (Input::GetMouseButtonDown(0)) {
    if (const Camera* camera = Camera::main()) {
      const Vector3 world = camera->ScreenToWorldPoint(Input::mousePosition());
      // The object's own z is kept, so a click never changes its depth.
      targetPosition = {world.x, world.y, at.z};
    }
  }
  // The cap prevents overshooting: at speed 5, a 0.1 s frame covers half the way left and a 0.5 s
  // frame lands on the target.
  const float t = std::min(moveSpeed * Time::deltaTime(), 1.0f);
  transform()->SetPosition(
      {at.x + (targetPosition.x - at.x) * t, at.y + (targetPosition.y - at.y) * t, at.z + (targetPosition.z - at.z) * t});
}

}  // namespace fr
