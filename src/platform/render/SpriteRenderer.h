#pragma once
#include "platform/render/Renderer.h"

namespace fr {

// Each renderer has its own material instance; its colour multiplies the tint and may exceed 1 to
// brighten (the hit flash).
struct Material {
  Color color;
};

class SpriteRenderer final : public Renderer {
  FR_COMPONENT(SpriteRenderer)
 public:
  const Sprite* sprite = nullptr;
  Color color;
  bool flipX = false;
  bool flipY = false;

  Material& material() { return material_; }
  const Material& material() const { return material_; }

  void Fields(FieldVisitor& v) override;
  void Emit(std::vector<DrawItem>& out) const override;

 private:
  Material material_;
};

}  // namespace fr
