#pragma once
// Animation. A controller (content/animations/<path>.json) holds parameters, clips and states:
//   {"parameters": {"Speed": {"type": "float", "default": 1}, "Attack": {"type": "trigger"}},
//    "clips": {"walk": {"length": 1.2, "loop": true, "rootMotion": 0.3,
//                       "frames": [[0, "zombies/walk1"], [0.6, "zombies/walk2"]], "frameTarget": "Body",
//                       "curves": [{"path": "Head", "property": "rotation", "keys": [[0, 0], [0.6, 5]]}],
//                       "events": [{"time": 0.6, "function": "Bite", "int": 1}]}},
//    "states": {"Walk": {"clip": "walk", "speedParameter": "Speed",
//                        "transitions": [{"to": "Eat", "conditions": [["isEating", "if"]]}]}},
//    "defaultState": "Walk",
//    "anyState": [{"to": "Die", "conditions": [["Die", "if"]]}]}
// Conditions: [bool or trigger, "if" | "ifNot"], [number, "greater" | "less" | "equals" | "notEqual", value].
// A transition with "exitTime" waits for that fraction of its clip as well; one with no condition must
// have one. Any-state transitions are checked first and never lead to the current state.
//
// Each frame, after Update and the routines, an enabled animator advances its state's clip by
// scaled time x speed x the state's speed x its speed parameter: events between the old and the new time
// fire once each, in order, however far one frame jumps (loops included); the clip's frames and curves
// are applied; root motion moves the object along its facing (-x, or +x when mirrored by a negative x
// scale); then the first transition whose conditions hold is taken (its triggers are used up).
//
// Parameters are set by id: Animator::ParameterId(name) gives one id per name, the same for every
// controller, so a behaviour resolves its names once and passes ids every frame. An animator whose
// controller has no parameter of that name and type reports it once, as an error, and ignores the call.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/core/Behaviour.h"

namespace fr {

class SpriteRenderer;

struct AnimationEvent {
  float time = 0.0f;
  std::string function;
  MethodArg argument;
};

struct AnimationCurve {
  enum class Property { PositionX, PositionY, Rotation, ScaleX, ScaleY, ColorR, ColorG, ColorB, ColorA };
  std::string path;  // the animated object, below the animator's ("" for itself)
  Property property = Property::PositionX;
  std::vector<std::pair<float, float>> keys;  // (time, value), by time
  float Evaluate(float time) const;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;
  bool loop = true;
  float rootMotion = 0.0f;  // units per clip second along the facing
  std::string frameTarget;  // the object whose SpriteRenderer the frames set ("" for the animator's)
  std::vector<std::pair<float, const Sprite*>> frames;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // by time
};

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  float defaultValue = 0.0f;  // bools and triggers: 0 or 1
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  int parameter = 0;
  Mode mode = Mode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  int target = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
};

struct AnimatorState {
  std::string name;
  int clip = 0;
  float speed = 1.0f;
  int speedParameter = -1;
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorController final : Asset {
  static constexpr AssetKind kKind = AssetKind::Animation;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyState;
  int defaultState = 0;

  int StateIndex(const std::string& name) const;
  int ParameterIndex(const std::string& name) const;
  int ParameterIndex(int id) const;  // -1 when it has none of that id
  // Appends a parameter and indexes it by its id (the loader builds controllers with it).
  void AddParameter(const AnimatorParameter& parameter);

 private:
  std::vector<int> indexById_;  // parameter index by parameter id, -1 where it has none
};

class Animator final : public Behaviour {
  FR_COMPONENT(Animator)
 public:
  const AnimatorController* controller = nullptr;
  float speed = 1.0f;
  bool applyRootMotion = true;

  // The id of a parameter name, for the calls below.
  static int ParameterId(std::string_view name);

  void SetTrigger(int id);
  void ResetTrigger(int id);
  void SetBool(int id, bool value);
  bool GetBool(int id) const;
  void SetFloat(int id, float value);
  float GetFloat(int id) const;
  void SetInteger(int id, int value);
  int GetInteger(int id) const;
  // By name, for bindings and one-off calls (the name is looked up on each call).
  void SetTrigger(const std::string& name) { SetTrigger(ParameterId(name)); }
  void ResetTrigger(const std::string& name) { ResetTrigger(ParameterId(name)); }
  void SetBool(const std::string& name, bool value) { SetBool(ParameterId(name), value); }
  bool GetBool(const std::string& name) const { return GetBool(ParameterId(name)); }
  void SetFloat(const std::string& name, float value) { SetFloat(ParameterId(name), value); }
  float GetFloat(const std::string& name) const { return GetFloat(ParameterId(name)); }

  // Jumps to a state, at the start of its clip.
  void Play(const std::string& state);
  std::string currentStateName() const;
  bool IsInState(const std::string& state) const;
  // Clip time over clip length; passes 1 as a looping clip goes round.
  float normalizedTime() const;

  // One animation step of `dt` game seconds; the engine calls it every frame.
  void Advance(float dt);

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The index of the parameter in values_; -1 (reported once) when the controller has none of that type.
  int Parameter(int id, ParameterType type) const;
  void Reset();
  void Enter(int state);
  void FireEvents(const AnimationClip& clip, float from, float to);
  void ApplyPose(const AnimationClip& clip, float time);
  bool Holds(const AnimatorTransition& t) const;

  std::vector<float> values_;
  int state_ = -1;
  float time_ = 0.0f;  // clip seconds since the state began
  const AnimatorController* builtFor_ = nullptr;
  // What the current clip animates, found by path once and again only when the subtree changed (objects
  // or components added, removed or moved), so a frame does no name lookups.
  struct PoseTargets {
    struct Curve {
      Transform* transform;
      SpriteRenderer* renderer;
    };
    const AnimationClip* clip = nullptr;
    std::uint64_t subtreeChanges = 0;
    SpriteRenderer* frames = nullptr;
    std::vector<Curve> curves;
  };
  const PoseTargets& TargetsOf(const AnimationClip& clip);
  PoseTargets targets_;
  std::vector<std::string> missingReceivers_;   // event functions already reported
  mutable std::vector<int> missingParameters_;  // parameter ids already reported
};

// Advances every enabled animator, in creation order.
class AnimationSystem {
 public:
  void Add(Animator* a);
  void Remove(Animator* a);
  void Advance(float dt);

 private:
  std::vector<Animator*> animators_;
};

}  // namespace fr
