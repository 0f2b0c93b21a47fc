#pragma once
// Animator as data: named states per layer with lengths, parameters and a transition table, advanced by the
// frame's delta. Nothing is drawn; the game reads the current state, its tag and its normalized time.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Engine {

// A timed event of a state's clip: when the state's time passes `time` seconds, the function of that name
// is called, with the text and the integer, on the receivers of the animator's object.
struct AnimationEvent {
  float time = 0;
  std::string functionName{};
  std::string stringParameter{};
  int intParameter = 0;
};

// A component that clips call by name.
class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  // Runs the named function; false when the receiver has none of that name.
  virtual bool ReceiveAnimationEvent(const AnimationEvent& event) = 0;
};

struct AnimatorStateSettings {
  std::string name{};
  float length = 1;  // seconds of one play at speed 1
  std::string tag{};
  bool loop = false;
  float speed = 1;
  std::vector<AnimationEvent> events{};  // in any order
};

struct AnimatorLayerSettings {
  std::string name = "Base Layer";
  std::vector<AnimatorStateSettings> states{};
  std::string defaultState{};  // "" = the first state
};

// How a condition compares its parameter with the threshold (If / IfNot: a bool is set / not set).
enum class AnimatorConditionMode { Equals, NotEqual, Greater, Less, If, IfNot };

// A parameter test a transition waits for, taken in the frame it holds.
struct AnimatorCondition {
  std::string parameter{};
  AnimatorConditionMode mode = AnimatorConditionMode::Equals;
  float threshold = 0;
};

// Layer + (state, trigger, conditions) -> state. An empty `from` means any state (a trigger or a condition is
// then required; a state never enters itself that way); an empty trigger without conditions means "when
// `from` has played through once". Conditions all hold for the transition to be taken, with its trigger if
// it names one; a condition on a parameter of no such name never holds.
struct AnimatorTransition {
  int layer = 0;
  std::string from{};
  std::string trigger{};
  std::string to{};
  float duration = 0;  // cross-fade seconds
  std::vector<AnimatorCondition> conditions{};
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name{};
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultValue = 0;  // bools and triggers: non-zero is set
};

struct AnimationClipInfo {
  std::string name{};
  float length = 0;
};

// What the template gives an animator.
struct AnimatorSettings {
  std::vector<AnimatorLayerSettings> layers{};
  std::vector<AnimatorTransition> transitions{};
  std::vector<AnimatorParameter> parameters{};
  std::vector<AnimationClipInfo> clips{};  // empty: one clip per state, named and timed like it
};

struct AnimatorStateInfo {
  std::string name{};
  std::string tag{};
  float length = 0;
  float normalizedTime = 0;  // 0 at the start, 1 after one play; keeps growing for looping states
  bool loop = false;
  bool IsName(const std::string& state) const { return name == state; }
  bool IsTag(const std::string& t) const { return tag == t; }
};

// Which frame delta moves the animator on.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Advances after every Update of the frame (in LateUpdate); switching its object off returns it to the
// default states and parameters, as on the platform.
class Animator : public Component {
 public:
  explicit Animator(AnimatorSettings settings = {});
  void SetSettings(AnimatorSettings settings);

  // Starts a state from the given normalized time at once; layer -1 = the first layer that has the state.
  // False (and nothing changes) when no layer has it.
  bool Play(const std::string& state, int layer = -1, float normalizedTime = 0);
  // Blends into a state over the given seconds; the old state stays current until the blend ends.
  bool CrossFade(const std::string& state, float seconds, int layer = -1);
  // Triggers stay set until a transition uses them or they are reset.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  // False for a name the settings do not declare (such names are ignored by the setters).
  bool HasParameter(const std::string& name) const { return parameterIndex_.count(name) > 0; }

  // State info of a layer; an out-of-range layer gives an empty info.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state being blended into, if a cross-fade runs.
  std::optional<AnimatorStateInfo> GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  bool HasState(int layer, const std::string& state) const;
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  const std::vector<AnimationClipInfo>& AnimationClips() const { return clips_; }
  // Length of the clip of that name, nothing when unknown.
  std::optional<float> GetClipLength(const std::string& clip) const;

  // Playback speed of every layer (1 = as authored).
  void SetSpeed(float speed) { speed_ = speed; }
  float Speed() const { return speed_; }

  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
  AnimatorUpdateMode UpdateMode() const { return updateMode_; }

  // One frame: takes the transitions whose trigger is set (or whose state has played through), then advances
  // time; the clip events passed on the way are kept for the frame's dispatch (TakeFiredEvents).
  void Advance(float deltaTime);
  // The events passed since the last call, in the order they were passed; the frame's update hands them to
  // the object's receivers instead.
  std::vector<AnimationEvent> TakeFiredEvents();
  // Back to every layer's default state and every parameter's default (as when the object is switched off).
  void Rebind();

 protected:
  void LateUpdate() override;
  void OnDisable() override { Rebind(); }

 private:
  struct Playing {
    int state = -1;
    float time = 0;  // seconds into the state
  };
  struct Layer {
    Playing current;
    std::optional<Playing> next;
    float fadeDuration = 0;
    float fadeElapsed = 0;
    int firstPlan = 0;  // its states' plans start here in plans_
    bool hasPlayedOnce = false;
    // The triggered transitions depend only on the state they leave and the parameters: once a look finds
    // none to take, the next look finds none either while both stay as they were.
    bool lookedInVain = false;
    int lookedFrom = -1;
    std::uint64_t lookedAtParameters = 0;
  };
  struct Parameter {
    AnimatorParameterType type;
    float value;
  };
  // A transition with its names resolved once, when the settings are given: the frame compares indices.
  struct ResolvedCondition {
    int parameter = -1;  // -1: no parameter of that name
    AnimatorConditionMode mode = AnimatorConditionMode::Equals;
    float threshold = 0;
  };
  struct Resolved {
    int from = -1;     // a trigger's any-state: -1; a name no state has: -2; else that name's first state
    int trigger = -1;  // the trigger parameter, -1 when none (or none of that name and type)
    bool needsTrigger = false;
    int to = -1;  // -1 when the layer has no such state
    float duration = 0;
    std::vector<ResolvedCondition> conditions;
  };
  bool Holds_(const ResolvedCondition& condition) const;
  struct LayerTransitions {
    std::vector<Resolved> triggered;   // with a trigger or conditions, in the settings' order
    std::vector<Resolved> playedOnce;  // likewise
  };
  // What a frame reads of a state, for all layers side by side: the settings themselves lie scattered.
  struct StatePlan {
    float length = 0;
    float speed = 1;
    int name = 0;  // the first state of the same name
    bool hasEvents = false;
    int triggeredBegin = 0;  // its part of triggeredFrom_: the triggered transitions that may leave it
    int triggeredEnd = 0;
  };
  void Plan_();
  int StateIndex_(int layer, const std::string& state) const;
  void Resolve_();
  int FindLayer_(const std::string& state, int layer) const;
  AnimatorStateInfo Info_(int layer, const Playing& playing) const;
  void Start_(int layer, int state, float normalizedTime, float fadeSeconds);
  void TakeTransitions_(int layer);
  void Set_(const std::string& name, AnimatorParameterType type, float value);
  // The events of the playing state met in [from, to) of its own time (every loop for a looping state).
  void CollectEvents_(int layer, int state, float from, float to);
  float Get_(const std::string& name, AnimatorParameterType type) const;

  AnimatorSettings settings_;
  std::vector<Layer> layers_;
  std::vector<Parameter> parameters_;
  std::uint64_t parameterWrites_ = 0;  // counts every write of a parameter
  std::map<std::string, int> parameterIndex_;
  std::vector<LayerTransitions> transitions_;
  std::vector<std::vector<int>> stateNames_;  // per layer and state: the first state of the same name
  std::vector<StatePlan> plans_;
  std::vector<int> firstPlan_;      // per layer
  std::vector<int> triggeredFrom_;  // indices into a layer's triggered list, in its order
  std::vector<AnimationClipInfo> clips_;
  std::vector<AnimationEvent> firedEvents_;
  float speed_ = 1;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
};

}  // namespace Engine
