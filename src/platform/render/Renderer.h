#pragma once
// What can be drawn: sprites, particles and world text. Each enabled renderer on an active object adds
// its items to the frame's draw list, sorted by sorting layer (project.json "sortingLayers", first at the
// back), then sorting order, then creation order.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"

namespace fr {

struct ProjectSettings;

struct DrawItem {
  enum class Kind { Sprite, Quad, Text };
  Kind kind = Kind::Sprite;
  const Sprite* sprite = nullptr;  // Sprite; a Quad may have one too
  std::string text;                // Text (rich text, see RichText.h)
  float fontSize = 0.0f;           // Text: line height, in the item's space units
  Vector2 alignment{0.5f, 0.5f};   // Text: which point of the text block stands on the position
  float wrapWidth = 0.0f;          // Text: 0 for no wrapping
  // Placement: the item's unit square (its pivot at the origin) goes through this affine map:
  // x' = a x + c y + tx, y' = b x + d y + ty. For sprites the square is scaled by the sprite size.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vector2 size{1.0f, 1.0f};   // Quad / Text box size, in the item's space units
  Vector2 pivot{0.5f, 0.5f};  // Quad: fraction of the size the position stands on
  Color color;                // tint times material colour; channels may exceed 1
  bool flipX = false;
  bool flipY = false;
  float fill = 1.0f;          // Quad: the visible fraction, from the left (1 is all)
  bool fillVertical = false;  // Quad: fill from the bottom instead
  bool screenSpace = false;   // design-resolution pixels, y up from the bottom left, drawn over the world
  int sortingLayer = 0;
  int sortingOrder = 0;
  std::uint64_t sequence = 0;
};

// Sorting layers by the names declared in project.json. Resolve a name once (when a behaviour wakes) and
// set layers by index, or copy another renderer's index.
class SortingLayer {
 public:
  static int NameToIndex(std::string_view name);  // -1, with an error logged, when not declared
  // For CheckContent: the problem when a sorting layer a behaviour relies on is not declared; empty when
  // all are.
  static std::string CheckDeclared(const ProjectSettings& project, std::initializer_list<std::string_view> names);
};

class Renderer : public Behaviour {
 public:
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  // An undeclared name is logged and sorts as "Default" (content is checked on load).
  void SetSortingLayerName(const std::string& name);
  // The index of the sorting layer.
  int sortingLayerIndex() const { return sortingLayerIndex_; }
  // By index, with the name following; an index that is no declared layer is logged and changes nothing.
  void SetSortingLayerIndex(int index);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  void Fields(FieldVisitor& v) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void OnEnable() override;
  void OnDisable() override;

  // Adds what it draws now.
  virtual void Emit(std::vector<DrawItem>& out) const = 0;

 protected:
  DrawItem Base() const;

 private:
  void ResolveLayer();

  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  int sortingLayerIndex_ = 0;
};

class Camera;
class Canvas;

// Every visible renderer and every enabled camera, in creation order; builds the sorted draw list.
class Graphics {
 public:
  void Add(Renderer* r);
  void Remove(Renderer* r);
  void Add(Camera* c);
  void Remove(Camera* c);
  std::vector<DrawItem> BuildDrawList() const;
  const std::vector<Renderer*>& renderers() const { return renderers_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  // The visible canvases, in creation order: the event system walks them every frame.
  const std::vector<Canvas*>& canvases() const { return canvases_; }

 private:
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Canvas*> canvases_;
};

void SortDrawList(std::vector<DrawItem>& items);
// Sets the item's affine map from a transform's world position, rotation and scale.
void PlaceAt(const Transform& t, DrawItem& item);

}  // namespace fr
