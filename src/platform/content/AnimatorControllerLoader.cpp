/*
 * Reads an animator controller from JSON and checks it whole before handing it out. Names in the
 * file become indexes into the controller's lists, so the order matters: parameters and clips come
 * first, then the names of the states, and last their details and transitions, which refer to all
 * of these. ControllerReader supplies the checks for single values and builds clips and
 * transitions. A mistake throws a ContentError that names the file and the place in it, and the
 * half-built controller is dropped with its unique_ptr.
 */
#include <algorithm>

#include "platform/content/AssetLoader.h"
#include "platform/content/ContentReader.h"
#include "platform/render/Animator.h"

namespace fr {

namespace {

// Holds references to the content and the file name, so it must not outlive the call that made it.
class ControllerReader {
 public:
  ControllerReader(Content& content, const std::string& file) : content_(content), file_(file) {}

  // `at` is the path down to the value, such as /states/walk/clip. Since this does not return, the
  // code after a failed check can rely on what was checked.
  [[noreturn]] void Fail(const std::string& at, const std::string& what) const { throw ContentError(file_, at, what); }

  // Refuses a field that is not in `allowed`, so a misspelt name is reported instead of quietly
  // leaving a default in place.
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
  // The list under `key`, or an empty one when `j` has none.
  const Json& List(const Json& j, const char* key, const std::string& at) const {
    // Static, because a reference to it is returned and must stay valid after the call.
    static const Json kEmpty = Json::array();
    const auto it = j.find(key);
    if (it == j.end()) return kEmpty;
    if (!it->is_array()) Fail(at + "/" + key, "expected a list");
    return *it;
  }
  float Number(const Json& j, const std::string& at) const {
    if (!j.is_number()) Fail(at, "expected a number");
    // Checked before the conversion, since a double too large for a float has no valid float
    // value.
    if (!FitsFloat(j)) Fail(at, "expected a number a float can hold (at most 3.4e38 in size)");
    return j.get<float>();
  }
  std::string Text(const Json& j, const std::string& at) const {
    if (!j.is_string()) Fail(at, "expected a string");
    return j.get<std::string>();
  }

  // Builds one clip. Frames, curve keys and events may be written in any order; each list is
  // sorted by time once it is read.
  AnimationClip Clip(const std::string& name, const Json& j, const std::string& at) const {
    Object(j, at, {"length", "loop", "rootMotion", "frames", "frameTarget", "curves", "events"});
    AnimationClip clip;
    clip.name = name;
    if (j.contains("length")) clip.length = Number(j["length"], at + "/length");
    // Also tests the default length of a clip that gives none.
    if (!(clip.length > 0.0f)) Fail(at + "/length", "a clip must last longer than 0 seconds");
    if (j.contains("loop")) {
      if (!j["loop"].is_boolean()) Fail(at + "/loop", "expected true or false");
      clip.loop = j["loop"].get<bool>();
    }
    if (j.contains("rootMotion")) clip.rootMotion = Number(j["rootMotion"], at + "/rootMotion");
    if (j.contains("frameTarget")) clip.frameTarget = Text(j["frameTarget"], at + "/frameTarget");
    if (j.contains("frames")) {
      const Json& frames = List(j, "frames", at);
      for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string f = at + "/frames/" + std::to_string(i);
        if (!frames[i].is_array() || frames[i].size() != 2) Fail(f, "expected [time, \"sprite path\"]");
        const std::string path = Text(frames[i][1], f + "/1");
        // The sprite is looked up while loading, so a wrong path fails here with its frame number
        // and not during play.
        const Sprite* sprite = content_.Load<Sprite>(path);
        if (!sprite) Fail(f + "/1", "broken reference: there is no sprite \"" + path + "\" (sprites/" + path + ".svg)");
        clip.frames.emplace_back(Number(frames[i][0], f + "/0"), sprite);
      }
      // Stable, so frames with equal times keep the order of the file; the same holds for keys and
      // events.
      std::stable_sort(clip.frames.begin(), clip.frames.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    }
    if (j.contains("curves")) {
      // The order must match AnimationCurve::Property, because the position in this list is cast
      // to that enum: "rotation" is entry 2 and becomes the value 2. A new property has to be
      // added at the same place in both, and in the error text.
      static const char* kProperties[] = {"position.x", "position.y", "rotation", "scale.x", "scale.y",
                                          "color.r",    "color.g",    "color.b",  "color.a"};
      const Json& curves = List(j, "curves", at);
      for (std::size_t i = 0; i < curves.size(); ++i) {
        const std::string c = at + "/curves/" + std::to_string(i);
        Object(curves[i], c, {"path", "property", "keys"});
        AnimationCurve curve;
        if (curves[i].contains("path")) curve.path = Text(curves[i]["path"], c + "/path");
        const std::string property = curves[i].contains("property") ? Text(curves[i]["property"], c + "/property") : "";
        const auto* found = std::find(std::begin(kProperties), std::end(kProperties), property);
        if (found == std::end(kProperties)) {
          Fail(c + "/property",
               "expected one of position.x, position.y, rotation, scale.x, scale.y, color.r, color.g, "
               "color.b, color.a");
        }
        curve.property = static_cast<AnimationCurve::Property>(found - std::begin(kProperties));
        // A curve without keys is accepted and stays empty.
        const Json& keys = List(curves[i], "keys", c);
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
      const Json& events = List(j, "events", at);
      for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string e = at + "/events/" + std::to_string(i);
        Object(events[i], e, {"time", "function", "int", "float", "string"});
        AnimationEvent event;
        event.time = events[i].contains("time") ? Number(events[i]["time"], e + "/time") : 0.0f;
        event.function = events[i].contains("function") ? Text(events[i]["function"], e + "/function") : "";
        if (event.function.empty()) Fail(e + "/function", "an event needs the name of the method it calls");
        // An event carries one argument. If several are written, int wins over float and float
        // over string: an int of 3 beside a float of 0.5 passes 3.
        if (events[i].contains("int")) {
          // Checked first, because get<int> would convert a fraction or a larger number without
          // complaint.
          if (!FitsInt(events[i]["int"])) Fail(e + "/int", "expected a 32-bit integer");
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

  // Resolves the target state and the parameters to indexes in `c`, so `c` must already hold all
  // its parameters and state names.
  AnimatorTransition Transition(const AnimatorController& c, const Json& j, const std::string& at) const {
    Object(j, at, {"to", "conditions", "exitTime"});
    AnimatorTransition t;
    const std::string to = j.contains("to") ? Text(j["to"], at + "/to") : "";
    t.target = c.StateIndex(to);
    if (t.target < 0) Fail(at + "/to", "there is no state \"" + to + "\"");
    if (j.contains("exitTime")) {
      // A flag of its own, so that an exit time of 0 still counts as given.
      t.hasExitTime = true;
      t.exitTime = Number(j["exitTime"], at + "/exitTime");
    }
    const Json& conditions = List(j, "conditions", at);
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
      // Bools and triggers are only tested for being set or not, while floats and ints are
      // compared with a threshold. The check below refuses a mix, such as "if" on a float or
      // "greater" on a trigger.
      const bool flag = type == ParameterType::Bool || type == ParameterType::Trigger;
      if (mode == "if") condition.mode = AnimatorCondition::Mode::If;
      else if (mode == "ifNot") condition.mode = AnimatorCondition::Mode::IfNot;
      else if (mode == "greater") condition.mode = AnimatorCondition::Mode::Greater;
      else if (mode == "less") condition.mode = AnimatorCondition::Mode::Less;
      else if (mode == "equals") condition.mode = AnimatorCondition::Mode::Equals;
      else if (mode == "notEqual") condition.mode = AnimatorCondition::Mode::NotEqual;
      else Fail(cp + "/1", "expected if, ifNot, greater, less, equals or notEqual");
      const bool flagMode = condition.mode == AnimatorCondition::Mode::If || condition.mode == AnimatorCondition::Mode::IfNot;
      if (flag != flagMode)
        Fail(cp + "/1", flag ? "a bool or trigger takes if or ifNot" : "a number takes greater, less, equals or notEqual");
      // Comparisons need the third entry. After if or ifNot a third entry is accepted but not
      // read.
      if (!flagMode) {
        if (k.size() != 3) Fail(cp, "expected [parameter, mode, value]");
        condition.threshold = Number(k[2], cp + "/2");
      }
      t.conditions.push_back(condition);
    }
    // With neither, nothing would say when the transition is to be taken.
    if (t.conditions.empty() && !t.hasExitTime) Fail(at, "a transition needs a condition or an exit time");
    return t;
  }

 private:
  Content& content_;
  const std::string& file_;
};

}  // namespace

std::unique_ptr<AnimatorController> LoadAnimatorController(Content& content, const std::filesystem::path& source, const std::string& path,
                                                           const std::string& file) {
  const Json json = ContentReader::Parse(source, file);
  ControllerReader r(content, file);
  // Also makes sure that the top level is an object, which the lookups by key below need.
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
        // Defaults of all types are stored as a float: true becomes 1, false 0, and a number stays
        // as it is.
        p.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : r.Number(d, at + "/default");
      }
      c->AddParameter(p);
    }
  }
  // Grows in step with c->clips, so a name's position here is the index of its clip there.
  std::vector<std::string> clipNames;
  if (json.contains("clips")) {
    const Json& clips = json["clips"];
    if (!clips.is_object()) r.Fail("/clips", "expected an object of clips by name");
    for (auto it = clips.begin(); it != clips.end(); ++it) {
      c->clips.push_back(r.Clip(it.key(), it.value(), "/clips/" + it.key()));
      clipNames.push_back(it.key());
    }
  }
  // value() returns a copy; binding it to a const reference keeps that copy alive to the end of
  // the function, as both loops below need.
  const Json& states = json.value("states", Json::object());
  if (!states.is_object() || states.empty()) r.Fail("/states", "expected at least one state");
  // The first pass adds only the names. A transition of the first state can then lead to a state
  // written after it, whose index would otherwise not be known yet.
  for (auto it = states.begin(); it != states.end(); ++it) {
    AnimatorState s;
    s.name = it.key();
    c->states.push_back(s);
  }
  std::size_t index = 0;
  // The second pass walks the same object in the same order, so `index` meets the state that was
  // made from the same entry.
  for (auto it = states.begin(); it != states.end(); ++it, ++index) {
    const std::string at = "/states/" + it.key();
    r.Object(it.value(), at, {"clip", "speed", "speedParameter", "transitions"});
    // This reference stays valid because c->states no longer grows.
    AnimatorState& s = c->states[index];
    const std::string clip = it.value().contains("clip") ? r.Text(it.value()["clip"], at + "/clip") : "";
    const auto found = std::find(clipNames.begin(), clipNames.end(), clip);
    if (found == clipNames.end()) r.Fail(at + "/clip", "there is no clip \"" + clip + "\"");
    s.clip = static_cast<int>(found - clipNames.begin());
    if (it.value().contains("speed")) s.speed = r.Number(it.value()["speed"], at + "/speed");
    if (it.value().contains("speedParameter")) {
      const std::string name = r.Text(it.value()["speedParameter"], at + "/speedParameter");
      s.speedParameter = c->ParameterIndex(name);
      // The name must belong to a float parameter; an int, bool or trigger is refused just like an
      // unknown name.
      if (s.speedParameter < 0 || c->parameters[static_cast<std::size_t>(s.speedParameter)].type != ParameterType::Float) {
        r.Fail(at + "/speedParameter", "there is no float parameter \"" + name + "\"");
      }
    }
    const Json& transitions = r.List(it.value(), "transitions", at);
    for (std::size_t t = 0; t < transitions.size(); ++t) {
      s.transitions.push_back(r.Transition(*c, transitions[t], at + "/transitions/" + std::to_string(t)));
    }
  }
  const Json& any = r.List(json, "anyState", "");
  // These transitions belong to no single state but are read and checked like the others, which is
  // possible now that all states have their index.
  for (std::size_t t = 0; t < any.size(); ++t) c->anyState.push_back(r.Transition(*c, any[t], "/anyState/" + std::to_string(t)));
  // Without this field the controller keeps the defaultState it was created with.
  if (json.contains("defaultState")) {
    const std::string name = r.Text(json["defaultState"], "/defaultState");
    c->defaultState = c->StateIndex(name);
    if (c->defaultState < 0) r.Fail("/defaultState", "there is no state \"" + name + "\"");
  }
  return c;
}

}  // namespace fr
