/*
 * Copies the sorting layer and order of the parent's sprite to this object's own renderer at start
 * and on every update.
 */
#include "waves/LzTucheng.h"

#include "platform/render/SpriteRenderer.h"

namespace fr {

FR_REGISTER_COMPONENT(LzTucheng);

void LzTucheng::Start() {
  // Looked up only here, so a later change of parent keeps the old sprite as source.
  if (Transform* parent = transform()->parent()) parentSpriteRenderer.Reset(parent->GetComponent<SpriteRenderer>());
  particleRenderer.Reset(GetComponent<Renderer>());
  CopySortingSlot();
}

void LzTucheng::Update() { CopySortingSlot(); }

void LzTucheng::CopySortingSlot() {
  if (!parentSpriteRenderer || !particleRenderer) return;
  particleRenderer->SetSortingLayerIndex(parentSpriteRenderer->sortingLayerIndex());
  particleRenderer->SetSortingOrder(parentSpriteRenderer->sortingOrder());
}

}  // namespace fr
