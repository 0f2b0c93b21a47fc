/*
 * Keeps one current state and moves it along named transitions. AddState links a state to the
 * machine. SetInitState has to come before EnterInitState and Transit, which throw while no state
 * is current, whereas OnUpdate then does nothing. States are held by shared pointer and compared
 * by identity, not by name.
 */
#include "framework/statemachine/state_machine.h"

#include <algorithm>
#include <typeinfo>

#include "engine/container/type_name.h"
#include "framework/exceptions.h"

namespace GameFramework::StateMachineSystem {

namespace {
const char* const kNoCurrentState = "Current State is null, initState not set?";
}

std::string TypeNameOf(const State& state) {
  std::string name = Engine::DI::TypeName(typeid(state));
  // Drop the namespaces, keep the class name (outside any template arguments).
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    // Only a "::" outside angle brackets moves the start: "A::B<C::D>" gives "B<C::D>", as the
    // inner "::" is at depth 1.
    if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

StateMachine::~StateMachine() {
  // States are shared and may outlive the machine, so their back pointer is cleared.
  for (auto& state : states_) state->SetUp(nullptr);
}

void StateMachine::AddState(const std::shared_ptr<State>& state) {
  if (!state) throw ArgumentException("state is null");
  if (std::find(states_.begin(), states_.end(), state) != states_.end()) {
    throw ArgumentException("state " + state->GetName() + " already added.");
  }
  states_.push_back(state);
  state->SetUp(this);
}

void StateMachine::AddTransition(const std::shared_ptr<State>& fromState, const std::string& transName,
                                 const std::shared_ptr<State>& toState) {
  if (!fromState || !toState) throw ArgumentException("state is null");
  for (const auto& transition : transitionMap_) {
    // A name has to be unique per source state only; different states may use the same one.
    if (transition.FromState() == fromState && transition.Name() == transName) {
      throw ArgumentException("Transition " + transName + " already added.");
    }
  }
  transitionMap_.emplace_back(transName, fromState, toState);
}

void StateMachine::SetUp() {
  // By index: a state's set-up may add states.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    // The copy stays valid when an added state makes the vector reallocate.
    std::shared_ptr<State> state = states_[i];
    state->SetUp();
  }
}

void StateMachine::SetInitState(const std::shared_ptr<State>& state) { currentState_ = state; }

void StateMachine::EnterInitState() {
  std::shared_ptr<State> state = RequireCurrentState_();
  state->OnEnter();
}

void StateMachine::OnUpdate() {
  if (!currentState_) return;
  // Holds the state through its own OnUpdate, which may call Transit and replace currentState_.
  std::shared_ptr<State> state = currentState_;
  state->OnUpdate();
}

void StateMachine::Transit(const std::string& transName) {
  std::shared_ptr<State> current = RequireCurrentState_();
  for (const auto& transition : transitionMap_) {
    if (transition.Name() != transName || transition.FromState() != current) continue;
    // Copies: the calls below may add transitions.
    std::shared_ptr<State> from = transition.FromState();
    std::shared_ptr<State> to = transition.ToState();
    from->OnLeave();
    // Set between the two calls, so a Transit made inside OnEnter already starts from the new
    // state.
    currentState_ = to;
    to->OnEnter();
    // The loop must not go on, because a transition added by the calls above can invalidate its
    // iterators.
    return;
  }
  throw ArgumentException("Transit failed! FromState:" + TypeNameOf(*current) + " transitName:" + transName);
}

const std::shared_ptr<State>& StateMachine::GetCurrentState() const { return RequireCurrentState_(); }

const std::shared_ptr<State>& StateMachine::RequireCurrentState_() const {
  if (!currentState_) throw ArgumentException(kNoCurrentState);
  return currentState_;
}

}  // namespace GameFramework::StateMachineSystem
