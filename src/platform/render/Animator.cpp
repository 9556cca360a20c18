#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace fr {

FR_REGISTER_COMPONENT(Animator);

// ---- Controller ----

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().first) return keys.front().second;
  if (time >= keys.back().first) return keys.back().second;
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
  return id >= 0 && id < static_cast<int>(indexById_.size()) ? indexById_[static_cast<std::size_t>(id)] : -1;
}

namespace {

// Every parameter name met so far, by id: ids are handed out in the order names are first asked for.
struct ParameterNames {
  std::map<std::string, int, std::less<>> ids;
  std::vector<std::string> names;
};

ParameterNames& Names() {
  static ParameterNames table;
  return table;
}

const char* TypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Float: return "float";
    case ParameterType::Int: return "int";
    case ParameterType::Bool: return "bool";
    case ParameterType::Trigger: return "trigger";
  }
  return "";
}

class ControllerReader {
 public:
  ControllerReader(Content& content, const std::string& file) : content_(content), file_(file) {}

  [[noreturn]] void Fail(const std::string& at, const std::string& what) const { throw ContentError(file_, at, what); }

  const Json& Object(const Json& j, const std::string& at, std::initializer_list<const char*> allowed) const {
    if (!j.is_object()) Fail(at, "expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; })) {
        std::string list;
        for (const char* a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
        Fail(at + "/" + it.key(), "unknown field \"" + it.key() + "\" (its fields: " + list + ")");
      }
    }
    return j;
  }
  float Number(const Json& j, const std::string& at) const {
    if (!j.is_number()) Fail(at, "expected a number");
    return j.get<float>();
  }
  std::string Text(const Json& j, const std::string& at) const {
    if (!j.is_string()) Fail(at, "expected a string");
    return j.get<std::string>();
  }

  AnimationClip Clip(const std::string& name, const Json& j, const std::string& at) const {
    Object(j, at, {"length", "loop", "rootMotion", "frames", "frameTarget", "curves", "events"});
    AnimationClip clip;
    clip.name = name;
    if (j.contains("length")) clip.length = Number(j["length"], at + "/length");
    if (!(clip.length > 0.0f)) Fail(at + "/length", "a clip must last longer than 0 seconds");
    if (j.contains("loop")) {
      if (!j["loop"].is_boolean()) Fail(at + "/loop", "expected true or false");
      clip.loop = j["loop"].get<bool>();
    }
    if (j.contains("rootMotion")) clip.rootMotion = Number(j["rootMotion"], at + "/rootMotion");
    if (j.contains("frameTarget")) clip.frameTarget = Text(j["frameTarget"], at + "/frameTarget");
    if (j.contains("frames")) {
      const Json& frames = j["frames"];
      for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string f = at + "/frames/" + std::to_string(i);
        if (!frames[i].is_array() || frames[i].size() != 2) Fail(f, "expected [time, \"sprite path\"]");
        const std::string path = Text(frames[i][1], f + "/1");
        const Sprite* sprite = content_.Load<Sprite>(path);
        if (!sprite) Fail(f + "/1", "broken reference: there is no sprite \"" + path + "\" (sprites/" + path + ".svg)");
        clip.frames.emplace_back(Number(frames[i][0], f + "/0"), sprite);
      }
      std::stable_sort(clip.frames.begin(), clip.frames.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    }
    if (j.contains("curves")) {
      static const char* kProperties[] = {"position.x", "position.y", "rotation", "scale.x", "scale.y",
                                          "color.r",    "color.g",    "color.b",  "color.a"};
      const Json& curves = j["curves"];
      for (std::size_t i = 0; i < curves.size(); ++i) {
        const std::string c = at + "/curves/" + std::to_string(i);
        Object(curves[i], c, {"path", "property", "keys"});
        AnimationCurve curve;
        if (curves[i].contains("path")) curve.path = Text(curves[i]["path"], c + "/path");
        const std::string property = curves[i].contains("property") ? Text(curves[i]["property"], c + "/property") : "";
        const auto* found = std::find(std::begin(kProperties), std::end(kProperties), property);
        if (found == std::end(kProperties)) {
          Fail(c + "/property", "expected one of position.x, position.y, rotation, scale.x, scale.y, color.r, color.g, "
                                "color.b, color.a");
        }
        curve.property = static_cast<AnimationCurve::Property>(found - std::begin(kProperties));
        const Json& keys = curves[i].value("keys", Json::array());
        for (std::size_t k = 0; k < keys.size(); ++k) {
          const std::string kp = c + "/keys/" + std::to_string(k);
          if (!keys[k].is_array() || keys[k].size() != 2) Fail(kp, "expected [time, value]");
          curve.keys.emplace_back(Number(keys[k][0], kp + "/0"), Number(keys[k][1], kp + "/1"));
        }
        std::stable_sort(curve.keys.begin(), curve.keys.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        clip.curves.push_back(std::move(curve));
      }
    }
    if (j.contains("events")) {
      const Json& events = j["events"];
      for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string e = at + "/events/" + std::to_string(i);
        Object(events[i], e, {"time", "function", "int", "float", "string"});
        AnimationEvent event;
        event.time = events[i].contains("time") ? Number(events[i]["time"], e + "/time") : 0.0f;
        event.function = events[i].contains("function") ? Text(events[i]["function"], e + "/function") : "";
        if (event.function.empty()) Fail(e + "/function", "an event needs the name of the method it calls");
        if (events[i].contains("int")) {
          if (!events[i]["int"].is_number_integer()) Fail(e + "/int", "expected an integer");
          event.argument = events[i]["int"].get<int>();
        } else if (events[i].contains("float")) {
          event.argument = Number(events[i]["float"], e + "/float");
        } else if (events[i].contains("string")) {
          event.argument = Text(events[i]["string"], e + "/string");
        }
        clip.events.push_back(std::move(event));
      }
      std::stable_sort(clip.events.begin(), clip.events.end(), [](const auto& x, const auto& y) { return x.time < y.time; });
    }
    return clip;
  }

  AnimatorTransition Transition(const AnimatorController& c, const Json& j, const std::string& at) const {
    Object(j, at, {"to", "conditions", "exitTime"});
    AnimatorTransition t;
    const std::string to = j.contains("to") ? Text(j["to"], at + "/to") : "";
    t.target = c.StateIndex(to);
    if (t.target < 0) Fail(at + "/to", "there is no state \"" + to + "\"");
    if (j.contains("exitTime")) {
      t.hasExitTime = true;
      t.exitTime = Number(j["exitTime"], at + "/exitTime");
    }
    const Json& conditions = j.value("conditions", Json::array());
    for (std::size_t i = 0; i < conditions.size(); ++i) {
      const std::string cp = at + "/conditions/" + std::to_string(i);
      const Json& k = conditions[i];
      if (!k.is_array() || k.size() < 2 || k.size() > 3) Fail(cp, "expected [parameter, mode] or [parameter, mode, value]");
      AnimatorCondition condition;
      const std::string name = Text(k[0], cp + "/0");
      condition.parameter = c.ParameterIndex(name);
      if (condition.parameter < 0) Fail(cp + "/0", "there is no parameter \"" + name + "\"");
      const ParameterType type = c.parameters[static_cast<std::size_t>(condition.parameter)].type;
      const std::string mode = Text(k[1], cp + "/1");
      const bool flag = type == ParameterType::Bool || type == ParameterType::Trigger;
      if (mode == "if") condition.mode = AnimatorCondition::Mode::If;
      else if (mode == "ifNot") condition.mode = AnimatorCondition::Mode::IfNot;
      else if (mode == "greater") condition.mode = AnimatorCondition::Mode::Greater;
      else if (mode == "less") condition.mode = AnimatorCondition::Mode::Less;
      else if (mode == "equals") condition.mode = AnimatorCondition::Mode::Equals;
      else if (mode == "notEqual") condition.mode = AnimatorCondition::Mode::NotEqual;
      else Fail(cp + "/1", "expected if, ifNot, greater, less, equals or notEqual");
      const bool flagMode = condition.mode == AnimatorCondition::Mode::If || condition.mode == AnimatorCondition::Mode::IfNot;
      if (flag != flagMode) Fail(cp + "/1", flag ? "a bool or trigger takes if or ifNot" : "a number takes greater, less, equals or notEqual");
      if (!flagMode) {
        if (k.size() != 3) Fail(cp, "expected [parameter, mode, value]");
        condition.threshold = Number(k[2], cp + "/2");
      }
      t.conditions.push_back(condition);
    }
    if (t.conditions.empty() && !t.hasExitTime) Fail(at, "a transition needs a condition or an exit time");
    return t;
  }

 private:
  Content& content_;
  const std::string& file_;
};

}  // namespace

std::unique_ptr<AnimatorController> AnimatorController::Load(Content& content, const Json& json, const std::string& path,
                                                             const std::string& file) {
  ControllerReader r(content, file);
  r.Object(json, "", {"parameters", "clips", "states", "defaultState", "anyState"});
  auto c = std::make_unique<AnimatorController>();
  c->path = path;
  if (json.contains("parameters")) {
    const Json& params = json["parameters"];
    if (!params.is_object()) r.Fail("/parameters", "expected an object of parameters by name");
    for (auto it = params.begin(); it != params.end(); ++it) {
      const std::string at = "/parameters/" + it.key();
      r.Object(it.value(), at, {"type", "default"});
      AnimatorParameter p;
      p.name = it.key();
      const std::string type = it.value().contains("type") ? r.Text(it.value()["type"], at + "/type") : "";
      if (type == "float") p.type = ParameterType::Float;
      else if (type == "int") p.type = ParameterType::Int;
      else if (type == "bool") p.type = ParameterType::Bool;
      else if (type == "trigger") p.type = ParameterType::Trigger;
      else r.Fail(at + "/type", "expected float, int, bool or trigger");
      if (it.value().contains("default")) {
        const Json& d = it.value()["default"];
        p.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : r.Number(d, at + "/default");
      }
      const auto id = static_cast<std::size_t>(Animator::ParameterId(p.name));
      if (id >= c->indexById_.size()) c->indexById_.resize(id + 1, -1);
      c->indexById_[id] = static_cast<int>(c->parameters.size());
      c->parameters.push_back(p);
    }
  }
  std::vector<std::string> clipNames;
  if (json.contains("clips")) {
    const Json& clips = json["clips"];
    if (!clips.is_object()) r.Fail("/clips", "expected an object of clips by name");
    for (auto it = clips.begin(); it != clips.end(); ++it) {
      c->clips.push_back(r.Clip(it.key(), it.value(), "/clips/" + it.key()));
      clipNames.push_back(it.key());
    }
  }
  const Json& states = json.value("states", Json::object());
  if (!states.is_object() || states.empty()) r.Fail("/states", "expected at least one state");
  for (auto it = states.begin(); it != states.end(); ++it) {
    AnimatorState s;
    s.name = it.key();
    c->states.push_back(s);
  }
  std::size_t index = 0;
  for (auto it = states.begin(); it != states.end(); ++it, ++index) {
    const std::string at = "/states/" + it.key();
    r.Object(it.value(), at, {"clip", "speed", "speedParameter", "transitions"});
    AnimatorState& s = c->states[index];
    const std::string clip = it.value().contains("clip") ? r.Text(it.value()["clip"], at + "/clip") : "";
    const auto found = std::find(clipNames.begin(), clipNames.end(), clip);
    if (found == clipNames.end()) r.Fail(at + "/clip", "there is no clip \"" + clip + "\"");
    s.clip = static_cast<int>(found - clipNames.begin());
    if (it.value().contains("speed")) s.speed = r.Number(it.value()["speed"], at + "/speed");
    if (it.value().contains("speedParameter")) {
      const std::string name = r.Text(it.value()["speedParameter"], at + "/speedParameter");
      s.speedParameter = c->ParameterIndex(name);
      if (s.speedParameter < 0 || c->parameters[static_cast<std::size_t>(s.speedParameter)].type != ParameterType::Float) {
        r.Fail(at + "/speedParameter", "there is no float parameter \"" + name + "\"");
      }
    }
    const Json& transitions = it.value().value("transitions", Json::array());
    for (std::size_t t = 0; t < transitions.size(); ++t) {
      s.transitions.push_back(r.Transition(*c, transitions[t], at + "/transitions/" + std::to_string(t)));
    }
  }
  const Json& any = json.value("anyState", Json::array());
  for (std::size_t t = 0; t < any.size(); ++t) c->anyState.push_back(r.Transition(*c, any[t], "/anyState/" + std::to_string(t)));
  if (json.contains("defaultState")) {
    const std::string name = r.Text(json["defaultState"], "/defaultState");
    c->defaultState = c->StateIndex(name);
    if (c->defaultState < 0) r.Fail("/defaultState", "there is no state \"" + name + "\"");
  }
  return c;
}

// ---- Animator ----

void Animator::Fields(FieldVisitor& v) {
  Field(v, "controller", controller);
  Field(v, "speed", speed);
  Field(v, "applyRootMotion", applyRootMotion);
}

void Animator::Methods(MethodBinder& m) {
  using ByName = void (Animator::*)(const std::string&);
  m.Method("SetTrigger", static_cast<ByName>(&Animator::SetTrigger));
  m.Method("ResetTrigger", static_cast<ByName>(&Animator::ResetTrigger));
  m.Method("Play", &Animator::Play);
}

void Animator::Awake() { Reset(); }

void Animator::OnEnable() { Engine::Current().animation().Add(this); }

void Animator::OnDisable() { Engine::Current().animation().Remove(this); }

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

int Animator::Parameter(int id, ParameterType type) const {
  const int i = controller ? controller->ParameterIndex(id) : -1;
  if (i >= 0 && controller->parameters[static_cast<std::size_t>(i)].type == type) return i;
  if (std::find(missingParameters_.begin(), missingParameters_.end(), id) == missingParameters_.end()) {
    missingParameters_.push_back(id);
    const std::vector<std::string>& names = Names().names;
    const std::string& parameter = id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(id)] : std::string();
    Log::Error("Animator on '{0}': there is no {1} parameter \"{2}\"", name(), TypeName(type), parameter);
  }
  return -1;
}

void Animator::SetTrigger(int id) {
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
  const long lastCycle = clip.loop ? static_cast<long>(std::floor(to / length)) : 0;
  const bool reachesEnd = !clip.loop && to >= length;
  for (long cycle = firstCycle; cycle <= lastCycle; ++cycle) {
    for (const AnimationEvent& e : clip.events) {
      const float at = e.time + static_cast<float>(cycle) * length;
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

void Animator::ApplyPose(const AnimationClip& clip, float time) {
  const float local = clip.loop ? std::fmod(time, clip.length) : std::min(time, clip.length);
  if (!clip.frames.empty()) {
    Transform* target = clip.frameTarget.empty() ? transform() : transform()->Find(clip.frameTarget);
    SpriteRenderer* renderer = target ? target->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    if (renderer) {
      const Sprite* sprite = clip.frames.front().second;
      for (const auto& [at, frame] : clip.frames) {
        if (at <= local) sprite = frame;
      }
      renderer->sprite = sprite;
    }
  }
  for (const AnimationCurve& curve : clip.curves) {
    Transform* t = curve.path.empty() ? transform() : transform()->Find(curve.path);
    if (!t) continue;
    const float v = curve.Evaluate(local);
    Vector3 p = t->localPosition();
    Vector3 s = t->localScale();
    using P = AnimationCurve::Property;
    switch (curve.property) {
      case P::PositionX: p.x = v; t->SetLocalPosition(p); break;
      case P::PositionY: p.y = v; t->SetLocalPosition(p); break;
      case P::Rotation: t->SetLocalRotation(v); break;
      case P::ScaleX: s.x = v; t->SetLocalScale(s); break;
      case P::ScaleY: s.y = v; t->SetLocalScale(s); break;
      default:
        if (auto* r = t->gameObject()->GetComponent<SpriteRenderer>()) {
          float* channel = curve.property == P::ColorR ? &r->color.r
                           : curve.property == P::ColorG ? &r->color.g
                           : curve.property == P::ColorB ? &r->color.b
                                                         : &r->color.a;
          *channel = v;
        }
    }
  }
}

bool Animator::Holds(const AnimatorTransition& t) const {
  if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
  for (const AnimatorCondition& c : t.conditions) {
    const float v = values_[static_cast<std::size_t>(c.parameter)];
    using M = AnimatorCondition::Mode;
    const bool ok = c.mode == M::If ? v != 0.0f
                    : c.mode == M::IfNot ? v == 0.0f
                    : c.mode == M::Greater ? v > c.threshold
                    : c.mode == M::Less ? v < c.threshold
                    : c.mode == M::Equals ? v == c.threshold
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
  const float advance = std::max(dt * rate, 0.0f);
  const float from = time_;
  float to = time_ + advance;
  if (!clip.loop) to = std::min(to, std::max(clip.length, from));
  const int entered = state_;
  FireEvents(clip, from, to);
  if (state_ != entered || dying() || !isActiveAndEnabled()) return;
  time_ = to;
  if (applyRootMotion && clip.rootMotion != 0.0f && advance > 0.0f) {
    const float facing = transform()->lossyScale().x < 0.0f ? 1.0f : -1.0f;
    transform()->Translate(Vector3{facing * clip.rootMotion * advance, 0.0f});
  }
  ApplyPose(clip, time_);

  auto take = [&](const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
      if (controller->parameters[static_cast<std::size_t>(c.parameter)].type == ParameterType::Trigger) {
        values_[static_cast<std::size_t>(c.parameter)] = 0.0f;
      }
    }
    Enter(t.target);
  };
  for (const AnimatorTransition& t : controller->anyState) {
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
  animators_.insert(std::upper_bound(animators_.begin(), animators_.end(), a,
                                     [](const Animator* x, const Animator* y) { return x->sequence() < y->sequence(); }),
                    a);
}

void AnimationSystem::Remove(Animator* a) { std::erase(animators_, a); }

void AnimationSystem::Advance(float dt) {
  // Events may add or remove animators: work from a list of references.
  std::vector<Ref<Animator>> list(animators_.begin(), animators_.end());
  for (const Ref<Animator>& a : list) {
    if (a && a->isActiveAndEnabled()) a->Advance(dt);
  }
}

}  // namespace fr
