#pragma once
// A small burst effect (hits, dirt): Play() throws burstCount particles in random directions at a speed in
// [speedMin, speedMax]; each lives `lifetime` game seconds, falls by `gravity` and fades from startColor
// to endColor. Particles move in world space once thrown.
#include <vector>

#include "platform/render/Renderer.h"

namespace fr {

class ParticleSystem final : public Renderer {
  FR_COMPONENT(ParticleSystem)
 public:
  int burstCount = 8;
  float lifetime = 0.5f;
  float speedMin = 1.0f;
  float speedMax = 3.0f;
  float gravity = 0.0f;  // units per second squared, downwards
  float size = 0.1f;     // world units
  Color startColor;
  Color endColor{1, 1, 1, 0};
  const Sprite* sprite = nullptr;  // a plain square when none
  bool playOnAwake = true;

  void Play();
  bool isPlaying() const { return !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
  void Update() override;
  void Emit(std::vector<DrawItem>& out) const override;

 private:
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age;
  };
  std::vector<Particle> particles_;
};

// Text drawn in the world (damage numbers): `fontSize` is the line height in world units.
class WorldText final : public Renderer {
  FR_COMPONENT(WorldText)
 public:
  std::string text;
  Color color;
  float fontSize = 0.4f;

  void Fields(FieldVisitor& v) override;
  void Emit(std::vector<DrawItem>& out) const override;
};

}  // namespace fr
