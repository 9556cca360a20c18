/*
 * Plays a controller's clips as a state machine on one object. Parameter names map to process-wide
 * ids, each controller maps those ids to its own parameter indices, and an animator keeps its
 * current values in an array parallel to the controller's parameters. A step moves the clip time,
 * fires events, poses the targets and then takes at most one transition. Event handlers can run
 * arbitrary component methods in the middle of a step, so state and liveness are checked again
 * after them. The system runs the animators in a fixed order.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace fr {

FR_REGISTER_COMPONENT(Animator);

// ---- Controller ----

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  // Outside the keyed range the curve holds its first or last value.
  if (time <= keys.front().first) return keys.front().second;
  if (time >= keys.back().first) return keys.back().second;
  // The early returns leave a time strictly between the first and last key, so the search finds
  // neither the beginning nor the end and the key before it exists. With keys (0, 0) and (0.6, 5),
  // time 0.3 gives u = 0.5 and the value 2.5.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& k) { return t < k.first; });
  const auto prev = next - 1;
  const float span = next->first - prev->first;
  const float u = span > 0.0f ? (time - prev->first) / span : 1.0f;
  return prev->second + (next->second - prev->second) * u;
}

int AnimatorController::StateIndex(const std::string& name) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::ParameterIndex(const std::string& name) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::ParameterIndex(int id) const {
  // The table only reaches the largest id this controller uses, so an id handed out later for
  // another name falls off its end and counts as absent.
  return id >= 0 && id < static_cast<int>(indexById_.size()) ? indexById_[static_cast<std::size_t>(id)] : -1;
}

namespace {

// Every parameter name met so far, by id: ids are handed out in the order names are first asked for.
struct ParameterNames {
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, int, std::less<>> ids;
  std::vector<std::string> names;
};

ParameterNames& Names() {
  // Built on first use, so asking for an id during static initialization works whatever the order
  // of the source files.
  static ParameterNames table;
  return table;
}

const char* TypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Float:
      return "float";
    case ParameterType::Int:
      return "int";
    case ParameterType::Bool:
      return "bool";
    case ParameterType::Trigger:
      return "trigger";
  }
  return "";
}

}  // namespace

void AnimatorController::AddParameter(const AnimatorParameter& parameter) {
  const auto id = static_cast<std::size_t>(Animator::ParameterId(parameter.name));
  // Ids are shared by all controllers, so gaps are normal: adding id 7 to an empty table makes
  // eight entries, with 0 to 6 left at -1.
  if (id >= indexById_.size()) indexById_.resize(id + 1, -1);
  // The size before the push is the index the new parameter gets, so this must stay ahead of
  // push_back.
  indexById_[id] = static_cast<int>(parameters.size());
  parameters.push_back(parameter);
}

// ---- Animator ----

void Animator::Fields(FieldVisitor& v) {
  Field(v, "controller", controller);
  Field(v, "speed", speed);
  Field(v, "applyRootMotion", applyRootMotion);
}

void Animator::Methods(MethodBinder& m) {
  using ByName = void (Animator::*)(const std::string&);
  // SetTrigger and ResetTrigger are overloaded on id and name; the cast picks the overload taking
  // a name.
  m.Method("SetTrigger", static_cast<ByName>(&Animator::SetTrigger));
  m.Method("ResetTrigger", static_cast<ByName>(&Animator::ResetTrigger));
  m.Method("Play", &Animator::Play);
}

void Animator::Awake() { Reset(); }

void Animator::OnEnable() { Engine::Current().animation().Add(this); }

void Animator::OnDisable() { Engine::Current().animation().Remove(this); }

// Rebuilds the playing state from the controller's defaults, dropping parameter values and pending
// triggers. The values are filled in parameter order, since conditions index them by parameter
// index. A null controller leaves no state, which Advance treats as nothing to do.
void Animator::Reset() {
  builtFor_ = controller;
  values_.clear();
  state_ = -1;
  time_ = 0.0f;
  if (!controller) return;
  for (const AnimatorParameter& p : controller->parameters) values_.push_back(p.defaultValue);
  Enter(controller->defaultState);
}

int Animator::ParameterId(std::string_view name) {
  ParameterNames& table = Names();
  if (const auto it = table.ids.find(name); it != table.ids.end()) return it->second;
  const int id = static_cast<int>(table.names.size());
  table.names.emplace_back(name);
  table.ids.emplace(std::string(name), id);
  return id;
}

// A parameter of the right name but another type counts as missing. The report is made once per id
// for this animator, whatever type was asked for, and the list of reported ids outlives a change
// of controller.
int Animator::Parameter(int id, ParameterType type) const {
  const int i = controller ? controller->ParameterIndex(id) : -1;
  if (i >= 0 && controller->parameters[static_cast<std::size_t>(i)].type == type) return i;
  if (std::find(missingParameters_.begin(), missingParameters_.end(), id) == missingParameters_.end()) {
    missingParameters_.push_back(id);
    const std::vector<std::string>& names = Names().names;
    // The id is a plain int from the caller, so it may lie outside the name table; the message
    // then carries an empty name.
    const std::string& parameter = id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(id)] : std::string();
    Log::Error("Animator on '{0}': there is no {1} parameter \"{2}\"", name(), TypeName(type), parameter);
  }
  return -1;
}

void Animator::SetTrigger(int id) {
  // The controller is a public field that can be swapped at any time. Rebuilding before the write
  // sizes the values for the new controller, and a rebuild after it would wipe the value just set.
  if (builtFor_ != controller) Reset();
  if (const int i = Parameter(id, ParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)] = 1.0f;
}
void Animator::ResetTrigger(int id) {
  if (builtFor_ != controller) Reset();
  if (const int i = Parameter(id, ParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)] = 0.0f;
}
void Animator::SetBool(int id, bool value) {
  if (builtFor_ != controller) Reset();
  if (const int i = Parameter(id, ParameterType::Bool); i >= 0) values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(int id) const {
  const int i = Parameter(id, ParameterType::Bool);
  // A const getter cannot rebuild, so the values may not match the controller yet. Before the
  // first Reset they are empty, and the size check turns that into false.
  return i >= 0 && static_cast<std::size_t>(i) < values_.size() && values_[static_cast<std::size_t>(i)] != 0.0f;
}
void Animator::SetFloat(int id, float value) {
  if (builtFor_ != controller) Reset();
  if (const int i = Parameter(id, ParameterType::Float); i >= 0) values_[static_cast<std::size_t>(i)] = value;
}
float Animator::GetFloat(int id) const {
  const int i = Parameter(id, ParameterType::Float);
  return i >= 0 && static_cast<std::size_t>(i) < values_.size() ? values_[static_cast<std::size_t>(i)] : 0.0f;
}
void Animator::SetInteger(int id, int value) {
  if (builtFor_ != controller) Reset();
  // All parameter types share one float array; whole numbers stay exact up to 16777216.
  if (const int i = Parameter(id, ParameterType::Int); i >= 0) values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
}
int Animator::GetInteger(int id) const {
  const int i = Parameter(id, ParameterType::Int);
  return i >= 0 && static_cast<std::size_t>(i) < values_.size() ? static_cast<int>(values_[static_cast<std::size_t>(i)]) : 0;
}

void Animator::Play(const std::string& state) {
  if (builtFor_ != controller) Reset();
  const int i = controller ? controller->StateIndex(state) : -1;
  if (i < 0) {
    Log::Warning("Animator on '{0}': there is no state \"{1}\"", name(), state);
    return;
  }
  // Playing the current state restarts its clip. Parameters and pending triggers are left as they
  // are.
  Enter(i);
}

std::string Animator::currentStateName() const {
  return controller && state_ >= 0 ? controller->states[static_cast<std::size_t>(state_)].name : std::string();
}

bool Animator::IsInState(const std::string& state) const { return currentStateName() == state; }

float Animator::normalizedTime() const {
  if (!controller || state_ < 0) return 0.0f;
  const AnimationClip& clip = controller->clips[static_cast<std::size_t>(controller->states[static_cast<std::size_t>(state_)].clip)];
  return time_ / clip.length;
}

// Needs a controller and a valid state index, neither of which is checked here. The first pose is
// applied at once, so the new state shows without waiting for the next step; events at time 0 fire
// in that next step, whose range includes its start.
void Animator::Enter(int state) {
  state_ = state;
  time_ = 0.0f;
  const AnimationClip& clip = controller->clips[static_cast<std::size_t>(controller->states[static_cast<std::size_t>(state)].clip)];
  ApplyPose(clip, 0.0f);
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
  if (clip.events.empty() || !(to > from)) return;
  const int state = state_;
  const float length = clip.length;
  // Loops: every passage over an event's time in [from, to) fires it; a clip that stops at its end also
  // fires the events at its very end.
  const long firstCycle = clip.loop ? static_cast<long>(std::floor(from / length)) : 0;
  // With a looping clip of length 1 and an event at 0.25, a step from 0.9 to 2.3 covers cycles 0
  // to 2. The event falls at 0.25, 1.25 and 2.25, and the last two fire.
  const long lastCycle = clip.loop ? static_cast<long>(std::floor(to / length)) : 0;
  const bool reachesEnd = !clip.loop && to >= length;
  for (long cycle = firstCycle; cycle <= lastCycle; ++cycle) {
    for (const AnimationEvent& e : clip.events) {
      const float at = e.time + static_cast<float>(cycle) * length;
      // The range is half-open, so an event exactly on a step's boundary fires in the later step
      // only. A stopped clip has no later step, hence the extra case for its end; once time rests
      // there, the early return keeps it from firing again.
      const bool inside = at >= from && (at < to || (reachesEnd && at >= length && from < length));
      if (!inside) continue;
      if (!gameObject()->CallMethod(e.function, e.argument) &&
          std::find(missingReceivers_.begin(), missingReceivers_.end(), e.function) == missingReceivers_.end()) {
        missingReceivers_.push_back(e.function);
        Log::Error("animation event \"{0}\" of clip \"{1}\" on '{2}' has no receiver", e.function, clip.name, name());
      }
      // An event that changed the state (or destroyed the animator's object) ends this clip's events.
      if (state_ != state || dying() || !isActiveAndEnabled()) return;
    }
  }
}

const Animator::PoseTargets& Animator::TargetsOf(const AnimationClip& clip) {
  const std::uint64_t changes = gameObject()->subtreeChanges();
  // A cached result holds for one clip and one subtree count. Paths that were not found are cached
  // as null too, and are looked up again only when either changes.
  if (targets_.clip == &clip && targets_.subtreeChanges == changes) return targets_;
  auto find = [&](const std::string& path) { return path.empty() ? transform() : transform()->Find(path); };
  targets_.clip = &clip;
  targets_.subtreeChanges = changes;
  targets_.frames = nullptr;
  if (!clip.frames.empty()) {
    if (Transform* target = find(clip.frameTarget)) targets_.frames = target->gameObject()->GetComponent<SpriteRenderer>();
  }
  targets_.curves.clear();
  for (const AnimationCurve& curve : clip.curves) {
    Transform* t = find(curve.path);
    // Unresolved curves still get an entry, because ApplyPose pairs targets with the clip's curves
    // by index.
    targets_.curves.push_back({t, t ? t->gameObject()->GetComponent<SpriteRenderer>() : nullptr});
  }
  return targets_;
}

void Animator::ApplyPose(const AnimationClip& clip, float time) {
  // A loop wraps, so 1.5 seconds into a 1.2 second clip reads at 0.3; other clips hold their last
  // pose.
  const float local = clip.loop ? std::fmod(time, clip.length) : std::min(time, clip.length);
  const PoseTargets& targets = TargetsOf(clip);
  if (targets.frames) {
    // The last frame at or before the local time wins, which relies on frames being in time order.
    // Before the first frame's time the first sprite shows. The list cannot be empty here, as
    // TargetsOf sets a renderer only for clips with frames.
    const Sprite* sprite = clip.frames.front().second;
    for (const auto& [at, frame] : clip.frames) {
      if (at <= local) sprite = frame;
    }
    targets.frames->sprite = sprite;
  }
  for (std::size_t i = 0; i < clip.curves.size(); ++i) {
    const AnimationCurve& curve = clip.curves[i];
    Transform* t = targets.curves[i].transform;
    if (!t) continue;
    const float v = curve.Evaluate(local);
    // Read afresh for each curve, so an X curve and a Y curve on one object keep each other's
    // result.
    Vector3 p = t->localPosition();
    Vector3 s = t->localScale();
    using P = AnimationCurve::Property;
    switch (curve.property) {
      case P::PositionX:
        p.x = v;
        t->SetLocalPosition(p);
        break;
      case P::PositionY:
        p.y = v;
        t->SetLocalPosition(p);
        break;
      case P::Rotation:
        t->SetLocalRotation(v);
        break;
      case P::ScaleX:
        s.x = v;
        t->SetLocalScale(s);
        break;
      case P::ScaleY:
        s.y = v;
        t->SetLocalScale(s);
        break;
      // Takes the four colour channels. A property added without its own case would end up here
      // and write alpha.
      default:
        if (SpriteRenderer* r = targets.curves[i].renderer) {
          float* channel = curve.property == P::ColorR   ? &r->color.r
                           : curve.property == P::ColorG ? &r->color.g
                           : curve.property == P::ColorB ? &r->color.b
                                                         : &r->color.a;
          *channel = v;
        }
    }
  }
}

bool Animator::Holds(const AnimatorTransition& t) const {
  // Time keeps growing over loops, so once reached, an exit time stays satisfied: 0.75 on a 1.2
  // second clip opens at 0.9 seconds.
  if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
  for (const AnimatorCondition& c : t.conditions) {
    // Conditions hold an index into the controller's parameters, not a parameter id.
    const float v = values_[static_cast<std::size_t>(c.parameter)];
    using M = AnimatorCondition::Mode;
    const bool ok = c.mode == M::If        ? v != 0.0f
                    : c.mode == M::IfNot   ? v == 0.0f
                    : c.mode == M::Greater ? v > c.threshold
                    : c.mode == M::Less    ? v < c.threshold
                    : c.mode == M::Equals  ? v == c.threshold
                                           : v != c.threshold;
    if (!ok) return false;
  }
  return true;
}

void Animator::Advance(float dt) {
  if (builtFor_ != controller) Reset();
  if (!controller || state_ < 0) return;
  const AnimatorState& state = controller->states[static_cast<std::size_t>(state_)];
  const AnimationClip& clip = controller->clips[static_cast<std::size_t>(state.clip)];
  float rate = speed * state.speed;
  if (state.speedParameter >= 0) rate *= values_[static_cast<std::size_t>(state.speedParameter)];
  // A negative rate stops the clip instead of playing it backwards.
  const float advance = std::max(dt * rate, 0.0f);
  const float from = time_;
  float to = time_ + advance;
  if (!clip.loop) to = std::min(to, std::max(clip.length, from));
  const int entered = state_;
  FireEvents(clip, from, to);
  // A handler may have moved to another state, and writing the old clip's time and pose would
  // overwrite that state's start.
  if (state_ != entered || dying() || !isActiveAndEnabled()) return;
  time_ = to;
  if (applyRootMotion && clip.rootMotion != 0.0f && advance > 0.0f) {
    const float facing = transform()->lossyScale().x < 0.0f ? 1.0f : -1.0f;
    // With root motion 0.3, an advance of 0.02 clip seconds moves the object 0.006 units.
    transform()->Translate(Vector3{facing * clip.rootMotion * advance, 0.0f});
  }
  ApplyPose(clip, time_);

  auto take = [&](const AnimatorTransition& t) {
    // Only triggers named in this transition's conditions are used up; others stay set for a later
    // step.
    for (const AnimatorCondition& c : t.conditions) {
      if (controller->parameters[static_cast<std::size_t>(c.parameter)].type == ParameterType::Trigger) {
        values_[static_cast<std::size_t>(c.parameter)] = 0.0f;
      }
    }
    Enter(t.target);
  };
  for (const AnimatorTransition& t : controller->anyState) {
    // Without the target check, a bool that stays true would re-enter the state on each step and
    // hold its clip at the start.
    if (t.target != state_ && Holds(t)) {
      take(t);
      return;
    }
  }
  for (const AnimatorTransition& t : state.transitions) {
    if (Holds(t)) {
      take(t);
      return;
    }
  }
}

// ---- System ----

void AnimationSystem::Add(Animator* a) {
  // Inserting by sequence puts a re-enabled animator back in its old place rather than last.
  animators_.insert(std::upper_bound(animators_.begin(), animators_.end(), a,
                                     [](const Animator* x, const Animator* y) { return x->sequence() < y->sequence(); }),
                    a);
}

void AnimationSystem::Remove(Animator* a) { std::erase(animators_, a); }

void AnimationSystem::Advance(float dt) {
  // Events may add or remove animators: work from a list of references.
  std::vector<Ref<Animator>> list(animators_.begin(), animators_.end());
  for (const Ref<Animator>& a : list) {
    // Checked just before its turn, since an earlier animator's events may have destroyed or
    // disabled this one. Animators added meanwhile wait for the next call.
    if (Animator* animator = a.get(); animator && animator->isActiveAndEnabled()) animator->Advance(dt);
  }
}

}  // namespace fr
