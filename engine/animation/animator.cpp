/*
 * Runs layered state machines on plain data. SetSettings turns names into indices and flat
 * per-state plans, then Rebind puts each layer into its default state. Each frame Advance looks
 * for transitions, moves the clocks of the current state and of the one blending in, gathers clip
 * events, and ends blends or follows transitions that wait for a full play. LateUpdate drives
 * Advance and then hands the gathered events to the object's receivers. The layers share one set
 * of parameters, and a write counter tells a layer when a fruitless look for transitions is worth
 * repeating.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace Engine {

Animator::Animator(AnimatorSettings settings) { SetSettings(std::move(settings)); }

void Animator::SetSettings(AnimatorSettings settings) {
  settings_ = std::move(settings);
  clips_ = settings_.clips;
  if (clips_.empty()) {
    for (const auto& layer : settings_.layers) {
      for (const auto& state : layer.states) clips_.push_back({state.name, state.length});
    }
  }
  // Resolve_ has to come first: Rebind reads the merged parameters, the resolved transitions and
  // the plan offsets it leaves behind.
  Resolve_();
  Rebind();
}

void Animator::Resolve_() {
  // A name declared twice is one parameter; the later declaration's type and default hold.
  parameterIndex_.clear();
  std::vector<AnimatorParameter> declared;
  for (const auto& p : settings_.parameters) {
    // Declaring A, B, A gives A index 0 and B index 1; the third entry overwrites slot 0. Rebind
    // fills parameters_ in this same order, so one index serves both lists.
    auto [it, added] = parameterIndex_.emplace(p.name, static_cast<int>(declared.size()));
    if (added) {
      declared.push_back(p);
    } else {
      declared[static_cast<std::size_t>(it->second)] = p;
    }
  }
  settings_.parameters = std::move(declared);
  // Each state maps to the first state of its name in the layer, so equal names compare as equal
  // integers later on.
  stateNames_.assign(settings_.layers.size(), {});
  for (std::size_t l = 0; l < settings_.layers.size(); ++l) {
    for (const auto& state : settings_.layers[l].states)
      stateNames_[l].push_back(StateIndex_(static_cast<int>(l), state.name));
  }
  transitions_.assign(settings_.layers.size(), {});
  for (const auto& t : settings_.transitions) {
    // A transition for a layer that does not exist is dropped; its index would reach outside
    // transitions_.
    if (t.layer < 0 || t.layer >= static_cast<int>(settings_.layers.size())) continue;
    Resolved r;
    r.to = StateIndex_(t.layer, t.to);
    r.duration = t.duration;
    auto& lists = transitions_[static_cast<std::size_t>(t.layer)];
    for (const auto& c : t.conditions) {
      const auto p = parameterIndex_.find(c.parameter);
      // An unknown parameter is kept as -1 rather than dropped, so the condition fails instead of
      // the transition becoming easier to take.
      r.conditions.push_back({p == parameterIndex_.end() ? -1 : p->second, c.mode, c.threshold});
    }
    if (t.trigger.empty() && t.conditions.empty()) {
      // Matched by name, an empty one included.
      r.from = StateIndex_(t.layer, t.from);
      if (r.from < 0) r.from = -2;
      lists.playedOnce.push_back(r);
      continue;
    }
    r.from = t.from.empty() ? -1 : StateIndex_(t.layer, t.from);
    // The separate -2 matters because -1 means any state here: a misspelt source must match
    // nothing, not everything.
    if (!t.from.empty() && r.from < 0) r.from = -2;
    r.needsTrigger = !t.trigger.empty();
    const auto p = parameterIndex_.find(t.trigger);
    // needsTrigger stays true when the name is unknown or belongs to another parameter type. The
    // trigger index is then still -1 and TakeTransitions_ passes the transition over.
    if (r.needsTrigger && p != parameterIndex_.end() &&
        settings_.parameters[static_cast<std::size_t>(p->second)].type == AnimatorParameterType::Trigger)
      r.trigger = p->second;
    lists.triggered.push_back(r);
  }
  Plan_();
}

// Lays the plans of all layers end to end, so state i of layer l sits at firstPlan_[l] + i. With
// layers of 2 and 3 states the offsets are 0 and 2, and state 1 of the second layer is plan 3.
void Animator::Plan_() {
  plans_.clear();
  firstPlan_.clear();
  triggeredFrom_.clear();
  for (std::size_t l = 0; l < settings_.layers.size(); ++l) {
    firstPlan_.push_back(static_cast<int>(plans_.size()));
    const auto& states = settings_.layers[l].states;
    const auto& triggered = transitions_[l].triggered;
    for (std::size_t i = 0; i < states.size(); ++i) {
      StatePlan plan;
      plan.length = states[i].length;
      plan.speed = states[i].speed;
      plan.name = stateNames_[l][i];
      plan.hasEvents = !states[i].events.empty();
      plan.triggeredBegin = static_cast<int>(triggeredFrom_.size());
      // Collects the transitions that may leave this state as one run of triggeredFrom_. Going
      // through them in list order keeps the settings' priority, and those without a target state
      // are left out here, so later code can index by their target.
      for (std::size_t t = 0; t < triggered.size(); ++t) {
        if ((triggered[t].from == -1 || triggered[t].from == plan.name) && triggered[t].to >= 0)
          triggeredFrom_.push_back(static_cast<int>(t));
      }
      plan.triggeredEnd = static_cast<int>(triggeredFrom_.size());
      plans_.push_back(plan);
    }
  }
}

void Animator::Rebind() {
  // Fresh Layer values also drop running blends and the memory of fruitless looks. Events already
  // gathered in firedEvents_ are not touched.
  layers_.assign(settings_.layers.size(), Layer{});
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const auto& layer = settings_.layers[i];
    // An unnamed or unknown default state falls back to the first state.
    const int named = StateIndex_(static_cast<int>(i), layer.defaultState);
    // A layer without states gets -1, which Advance, Info_ and TakeTransitions_ test before
    // indexing.
    layers_[i].current = {layer.states.empty() ? -1 : std::max(named, 0), 0};
    layers_[i].firstPlan = firstPlan_[i];
    layers_[i].hasPlayedOnce = !transitions_[i].playedOnce.empty();
  }
  parameters_.clear();
  for (const auto& p : settings_.parameters) parameters_.push_back({p.type, p.defaultValue});
  ++parameterWrites_;
}

int Animator::StateIndex_(int layer, const std::string& state) const {
  if (layer < 0 || layer >= static_cast<int>(settings_.layers.size())) return -1;
  const auto& states = settings_.layers[static_cast<std::size_t>(layer)].states;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == state) return static_cast<int>(i);
  }
  return -1;
}

int Animator::FindLayer_(const std::string& state, int layer) const {
  // A given layer is the only one asked; with a negative number the lowest layer holding the state
  // wins.
  if (layer >= 0) return StateIndex_(layer, state) >= 0 ? layer : -1;
  for (int i = 0; i < LayerCount(); ++i) {
    if (StateIndex_(i, state) >= 0) return i;
  }
  return -1;
}

bool Animator::HasState(int layer, const std::string& state) const { return StateIndex_(layer, state) >= 0; }

void Animator::Start_(int layer, int state, float normalizedTime, float fadeSeconds) {
  Layer& l = layers_[static_cast<std::size_t>(layer)];
  const float length =
      settings_.layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].length;
  // Without fade time the switch is a hard cut that also abandons a running blend. A normalized
  // time of 0.5 in a 4 second state starts it at 2 seconds.
  if (fadeSeconds <= 0) {
    l.current = {state, normalizedTime * length};
    l.next.reset();
    return;
  }
  // A blend already running loses its target to the new one, while the current state stays. The
  // target starts at 0 here; normalizedTime counts only for a cut.
  l.next = Playing{state, 0};
  l.fadeDuration = fadeSeconds;
  l.fadeElapsed = 0;
}

bool Animator::Play(const std::string& state, int layer, float normalizedTime) {
  const int found = FindLayer_(state, layer);
  if (found < 0) return false;
  Start_(found, StateIndex_(found, state), normalizedTime, 0);
  return true;
}

bool Animator::CrossFade(const std::string& state, float seconds, int layer) {
  const int found = FindLayer_(state, layer);
  if (found < 0) return false;
  Start_(found, StateIndex_(found, state), 0, seconds);
  return true;
}

void Animator::Set_(const std::string& name, AnimatorParameterType type, float value) {
  auto it = parameterIndex_.find(name);
  if (it == parameterIndex_.end()) return;
  Parameter& p = parameters_[static_cast<std::size_t>(it->second)];
  // A write through the wrong type's setter is ignored, as is an unknown name. The counter moves
  // even when the value stays the same, which costs at most one extra look per layer.
  if (p.type == type) {
    p.value = value;
    ++parameterWrites_;
  }
}

float Animator::Get_(const std::string& name, AnimatorParameterType type) const {
  auto it = parameterIndex_.find(name);
  if (it == parameterIndex_.end()) return 0;
  const Parameter& p = parameters_[static_cast<std::size_t>(it->second)];
  return p.type == type ? p.value : 0;
}

void Animator::SetTrigger(const std::string& name) { Set_(name, AnimatorParameterType::Trigger, 1); }
void Animator::ResetTrigger(const std::string& name) { Set_(name, AnimatorParameterType::Trigger, 0); }
void Animator::SetBool(const std::string& name, bool value) {
  Set_(name, AnimatorParameterType::Bool, value ? 1 : 0);
}
void Animator::SetInteger(const std::string& name, int value) {
  Set_(name, AnimatorParameterType::Int, static_cast<float>(value));
}
void Animator::SetFloat(const std::string& name, float value) {
  Set_(name, AnimatorParameterType::Float, value);
}
bool Animator::GetBool(const std::string& name) const { return Get_(name, AnimatorParameterType::Bool) != 0; }
int Animator::GetInteger(const std::string& name) const {
  return static_cast<int>(Get_(name, AnimatorParameterType::Int));
}
float Animator::GetFloat(const std::string& name) const { return Get_(name, AnimatorParameterType::Float); }

AnimatorStateInfo Animator::Info_(int layer, const Playing& playing) const {
  if (playing.state < 0) return {};
  const auto& s =
      settings_.layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(playing.state)];
  // A state without length counts as unplayed at time 0 and as fully played once time has passed.
  // The result is not capped: 3 seconds into a 2 second state gives 1.5.
  const float normalized = s.length > 0 ? playing.time / s.length : (playing.time > 0 ? 1.0f : 0.0f);
  return {s.name, s.tag, s.length, normalized, s.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  return Info_(layer, layers_[static_cast<std::size_t>(layer)].current);
}

std::optional<AnimatorStateInfo> Animator::GetNextAnimatorStateInfo(int layer) const {
  // This test covers the layer's range as well, so next holds a value when it is dereferenced
  // below.
  if (!IsInTransition(layer)) return std::nullopt;
  return Info_(layer, *layers_[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() && layers_[static_cast<std::size_t>(layer)].next.has_value();
}

std::optional<float> Animator::GetClipLength(const std::string& clip) const {
  for (const auto& c : clips_) {
    if (c.name == clip) return c.length;
  }
  return std::nullopt;
}

void Animator::TakeTransitions_(int layer) {
  Layer& l = layers_[static_cast<std::size_t>(layer)];
  // During a blend the state being entered is the one that transitions leave, so a new trigger can
  // redirect a blend before it ends.
  const Playing& source = l.next ? *l.next : l.current;
  if (source.state < 0) return;
  if (l.lookedInVain && l.lookedFrom == source.state && l.lookedAtParameters == parameterWrites_) return;
  // Marked as fruitless in advance, so each early return and the end of the loop leave the note
  // behind; only a taken transition clears it.
  l.lookedInVain = true;
  l.lookedFrom = source.state;
  l.lookedAtParameters = parameterWrites_;
  const StatePlan& plan = plans_[static_cast<std::size_t>(l.firstPlan + source.state)];
  if (plan.triggeredBegin == plan.triggeredEnd) return;
  // States are matched by name: a state shares its name's entry with the first state of that name.
  const int sourceName = plan.name;
  const auto& triggered = transitions_[static_cast<std::size_t>(layer)].triggered;
  for (int k = plan.triggeredBegin; k < plan.triggeredEnd; ++k) {
    const Resolved& t = triggered[static_cast<std::size_t>(triggeredFrom_[static_cast<std::size_t>(k)])];
    // An unset trigger skips only this transition; later ones in the list still get their chance.
    if (t.needsTrigger && (t.trigger < 0 || parameters_[static_cast<std::size_t>(t.trigger)].value == 0))
      continue;
    // A condition from any state does not restart the state it leads to while it keeps holding.
    if (!t.needsTrigger && t.from == -1 &&
        stateNames_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(t.to)] == sourceName)
      continue;
    bool holds = true;
    for (const auto& condition : t.conditions) holds = holds && Holds_(condition);
    if (!holds) continue;
    if (t.needsTrigger) {
      parameters_[static_cast<std::size_t>(t.trigger)].value = 0;  // used up by its transition
      // Other layers read the same parameters, so the reset has to count as a write. Layers are
      // handled in index order, and the first to take a transition on this trigger leaves it unset
      // for the rest.
      ++parameterWrites_;
    }
    l.lookedInVain = false;
    Start_(layer, t.to, 0, t.duration);
    return;
  }
}

bool Animator::Holds_(const ResolvedCondition& condition) const {
  // Comes before the modes, so even NotEqual and IfNot fail for an unknown parameter.
  if (condition.parameter < 0) return false;
  const float value = parameters_[static_cast<std::size_t>(condition.parameter)].value;
  switch (condition.mode) {
    case AnimatorConditionMode::Equals:
      return value == condition.threshold;
    case AnimatorConditionMode::NotEqual:
      return value != condition.threshold;
    case AnimatorConditionMode::Greater:
      return value > condition.threshold;
    case AnimatorConditionMode::Less:
      return value < condition.threshold;
    case AnimatorConditionMode::If:
      return value != 0;
    case AnimatorConditionMode::IfNot:
      return value == 0;
  }
  return false;
}

void Animator::LateUpdate() {
  const Time& time = GetRuntime().GetTime();
  Advance(updateMode_ == AnimatorUpdateMode::Normal ? time.DeltaTime() : time.UnscaledDeltaTime());
  if (firedEvents_.empty()) return;
  // The list is moved out before any receiver runs, so a receiver that causes new events to be
  // gathered does not change the list being walked.
  const std::vector<AnimationEvent> events = TakeFiredEvents();
  for (const AnimationEvent& event : events) {
    // The call stands before the || below, so a receiver is still called after an earlier one has
    // accepted the event.
    bool received = false;
    // A receiver may switch the object off; the rest of the frame's events still go out.
    for (auto* receiver : GetGameObject().GetComponents<IAnimationEventReceiver>())
      received = receiver->ReceiveAnimationEvent(event) || received;
    if (!received) {
      GetRuntime().GetConsole().LogWarning("'" + GetGameObject().Name() + "' AnimationEvent '" +
                                           event.functionName + "' has no receiver!");
    }
  }
}

std::vector<AnimationEvent> Animator::TakeFiredEvents() { return std::exchange(firedEvents_, {}); }

void Animator::CollectEvents_(int layer, int state, float from, float to) {
  // A frame without forward movement passes no events.
  if (to <= from) return;
  const auto& s = settings_.layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
  if (s.events.empty()) return;
  // Pairs each event with the moment it was met, since a looping clip can meet one event several
  // times in a long frame.
  std::vector<std::pair<float, const AnimationEvent*>> met;
  for (const auto& event : s.events) {
    if (!s.loop || s.length <= 0) {
      // A played clip's last instant is met by the frame that reaches it, and nothing after that.
      const bool reachesEnd = s.length > 0 && to >= s.length && event.time <= s.length;
      if (s.length > 0 && from >= s.length) continue;
      if (event.time >= from && (event.time < to || reachesEnd)) met.emplace_back(event.time, &event);
      continue;
    }
    // Each loop meets the event again at time + k * length.
    for (float at = event.time + std::floor(from / s.length) * s.length; at < to; at += s.length)
      if (at >= from) met.emplace_back(at, &event);
  }
  // Events may be declared in any order, so they are sorted by moment; the stable sort keeps
  // declaration order for equal moments.
  std::stable_sort(met.begin(), met.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [at, event] : met) firedEvents_.push_back(*event);
}

void Animator::Advance(float deltaTime) {
  for (int i = 0; i < LayerCount(); ++i) {
    // Transitions come before the clocks move, so a state entered here already receives this
    // frame's time.
    TakeTransitions_(i);
    Layer& l = layers_[static_cast<std::size_t>(i)];
    if (l.current.state < 0) continue;
    const StatePlan& current = plans_[static_cast<std::size_t>(l.firstPlan + l.current.state)];
    const float from = l.current.time;
    l.current.time += deltaTime * speed_ * current.speed;
    if (current.hasEvents) CollectEvents_(i, l.current.state, from, l.current.time);
    if (l.next) {
      const StatePlan& next = plans_[static_cast<std::size_t>(l.firstPlan + l.next->state)];
      const float nextFrom = l.next->time;
      l.next->time += deltaTime * speed_ * next.speed;
      if (next.hasEvents) CollectEvents_(i, l.next->state, nextFrom, l.next->time);
      // The fade runs on the plain delta, whatever the playback speeds. A 0.5 second fade with
      // frames of 0.2 ends in the third frame, at 0.6.
      l.fadeElapsed += deltaTime;
      if (l.fadeElapsed >= l.fadeDuration) {
        // The entered state keeps the time it gathered while blending, so it does not jump back to
        // its start.
        l.current = *l.next;
        l.next.reset();
      }
      continue;
    }
    // Transitions that wait for the state to play through once.
    if (!l.hasPlayedOnce) continue;
    // The state's time is never wrapped, so a looping state also counts as played through after
    // its first loop.
    const float normalized =
        current.length > 0 ? l.current.time / current.length : (l.current.time > 0 ? 1.0f : 0.0f);
    if (normalized < 1) continue;
    const int playedName = current.name;
    for (const Resolved& t : transitions_[static_cast<std::size_t>(i)].playedOnce) {
      if (t.from != playedName || t.to < 0) continue;
      // The first match in settings order wins. The new state starts at 0, so time beyond the old
      // state's end is not carried over.
      Start_(i, t.to, 0, t.duration);
      break;
    }
  }
}

}  // namespace Engine
