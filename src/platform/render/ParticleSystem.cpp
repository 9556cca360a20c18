/*
 * Simulates bursts of particles and turns them, and world text, into draw items. Play appends
 * particles, Update ages, moves and removes them, and Emit writes one item for each survivor,
 * taking the sorting values from Base() but not the object's placement.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace fr {

FR_REGISTER_COMPONENT(ParticleSystem);
FR_REGISTER_COMPONENT(WorldText);

void ParticleSystem::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  Field(v, "burstCount", burstCount);
  Field(v, "lifetime", lifetime);
  Field(v, "speedMin", speedMin);
  Field(v, "speedMax", speedMax);
  Field(v, "gravity", gravity);
  Field(v, "size", size);
  Field(v, "startColor", startColor);
  Field(v, "endColor", endColor);
  Field(v, "sprite", sprite);
  Field(v, "playOnAwake", playOnAwake);
}

void ParticleSystem::Methods(MethodBinder& m) { m.Method("Play", &ParticleSystem::Play); }

void ParticleSystem::Start() {
  if (playOnAwake) Play();
}

// Adds to the particles still alive, so calling it again overlaps bursts instead of restarting.
// The origin is copied here, so moving the object later leaves them behind.
void ParticleSystem::Play() {
  const Vector2 origin = transform()->position();
  for (int i = 0; i < burstCount; ++i) {
    const float angle = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
    const float speed = Random::Range(speedMin, speedMax);
    particles_.push_back(Particle{origin, Vector2{std::cos(angle), std::sin(angle)} * speed, 0.0f});
  }
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  // Removal comes after ageing, so a particle that reaches its lifetime this frame is gone before
  // it can be emitted past the end colour.
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

void ParticleSystem::Emit(std::vector<DrawItem>& out) const {
  const DrawItem base = Base();
  for (const Particle& p : particles_) {
    DrawItem item = base;
    item.kind = sprite ? DrawItem::Kind::Sprite : DrawItem::Kind::Quad;
    item.sprite = sprite;
    item.a = size;
    item.b = 0;
    item.c = 0;
    item.d = size;
    item.tx = p.position.x;
    item.ty = p.position.y;
    if (sprite) {
      // Scales by the sprite's width so that the drawn width equals size and the proportions hold:
      // a 0.5 x 1 sprite at size 0.1 gets scale 0.2 and draws 0.1 x 0.2. The floor avoids dividing
      // by a zero width.
      item.a = item.d = size / std::max(sprite->size.x, 1e-4f);
      item.size = sprite->size;
      item.pivot = sprite->pivot;
    }
    item.color = Color::Lerp(startColor, endColor, lifetime > 0 ? p.age / lifetime : 1.0f);
    out.push_back(item);
  }
}

void WorldText::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  Field(v, "text", text);
  Field(v, "color", color);
  Field(v, "fontSize", fontSize);
}

void WorldText::Emit(std::vector<DrawItem>& out) const {
  if (text.empty()) return;
  DrawItem item = Base();
  item.kind = DrawItem::Kind::Text;
  item.text = text;
  item.fontSize = fontSize;
  item.color = color;
  out.push_back(std::move(item));
}

}  // namespace fr
