#pragma once
// Position, rotation (degrees about z, counter-clockwise) and scale, local to the parent; ordered children.
// World values are cached and recomputed on demand after any change above them.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace fr {

// Told when what follows a transform must look again: its world placement may have changed (it or one
// above it moved, turned, scaled or was reparented) or its object changed layer. Told once per change
// from clean: until the transform is read again, further changes are already covered.
class TransformWatcher {
 public:
  virtual void TransformChanged() = 0;

 protected:
  ~TransformWatcher() = default;
};

class Transform final : public Component {
  FR_COMPONENT(Transform)

 public:
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  Vector3 position() const;
  void SetPosition(Vector3 p);
  float rotation() const;
  void SetRotation(float degrees);
  Vector3 lossyScale() const;

  // Moves by `delta`, in world axes or, with relativeToSelf, along the object's own rotated axes.
  void Translate(Vector3 delta, bool relativeToSelf = false);
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector2 right() const;
  Vector2 up() const;

  Transform* parent() const { return parent_; }
  // With worldPositionStays the object keeps its world position, rotation and scale; without, its
  // local values. Parenting under one's own descendant is refused.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  bool IsChildOf(const Transform* other) const;  // true for the object itself, as engines do

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // "A/B" below this transform, inactive children included; null when absent.
  Transform* Find(std::string_view path) const;

  void Fields(FieldVisitor& v) override;

  // Changes whenever this transform's world placement may have changed (it or one above it moved,
  // turned, scaled or was reparented): a reader that saw the same number since has nothing to redo.
  std::uint32_t worldVersion() const { return worldVersion_; }
  // A watcher stays until removed; it must be removed before it or this transform goes.
  void AddWatcher(TransformWatcher* watcher) { watchers_.push_back(watcher); }
  void RemoveWatcher(TransformWatcher* watcher);

 private:
  friend class GameObject;
  friend class Scene;
  friend class ContentReader;
  friend class Cloner;
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
  };

  void Invalidate();
  void TellWatchers();
  void Refresh() const;
  void Detach();
  void Attach(Transform* parent, int index);

  Vector3 localPosition_;
  float localRotation_ = 0.0f;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  class RectTransform* rect_ = nullptr;  // the object's RectTransform, told when code moves the object
  std::vector<TransformWatcher*> watchers_;

  mutable Affine world_;
  mutable float worldRotation_ = 0.0f;
  mutable Vector3 worldScale_ = Vector3::one();
  mutable float worldZ_ = 0.0f;
  mutable bool dirty_ = true;
  std::uint32_t worldVersion_ = 0;
};

}  // namespace fr
