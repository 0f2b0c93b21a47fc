#pragma once
// The string-driven state machine of the pet room and the slot game: states joined by named transitions.
#include <memory>
#include <string>
#include <vector>

namespace GameFramework::StateMachineSystem {

class StateMachine;

// Base of every state; a feature derives one class per state.
class State {
 public:
  virtual ~State() = default;
  // One-time preparation, run by the machine's SetUp.
  virtual void SetUp() {}
  virtual void OnEnter() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnLeave() = 0;
  // Links the state to the machine that holds it.
  void SetUp(StateMachine* stateMachine) { stateMachine_ = stateMachine; }
  const std::string& GetName() const { return name_; }

 protected:
  explicit State(std::string name = {}) : name_(std::move(name)) {}
  // The holding machine (it outlives its states' use of it); null until added.
  StateMachine* stateMachine_ = nullptr;

 private:
  std::string name_;
};

// One named edge between two states.
class StateTransition {
 public:
  StateTransition(std::string name, std::shared_ptr<State> fromState, std::shared_ptr<State> toState)
      : name_(std::move(name)), fromState_(std::move(fromState)), toState_(std::move(toState)) {}
  const std::string& Name() const { return name_; }
  const std::shared_ptr<State>& FromState() const { return fromState_; }
  const std::shared_ptr<State>& ToState() const { return toState_; }

 private:
  std::string name_;
  std::shared_ptr<State> fromState_;
  std::shared_ptr<State> toState_;
};

class StateMachine {
 public:
  StateMachine() = default;
  ~StateMachine();
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  void AddState(const std::shared_ptr<State>& state);
  void AddTransition(const std::shared_ptr<State>& fromState, const std::string& transName,
                     const std::shared_ptr<State>& toState);
  // SetUp() of every state, in the order added.
  void SetUp();
  // Makes the state current without entering it.
  void SetInitState(const std::shared_ptr<State>& state);
  // Runs OnEnter() of the current state.
  void EnterInitState();
  void OnUpdate();
  // Leaves the current state and enters the transition's target, synchronously.
  void Transit(const std::string& transName);
  const std::shared_ptr<State>& GetCurrentState() const;

 private:
  const std::shared_ptr<State>& RequireCurrentState_() const;

  std::vector<std::shared_ptr<State>> states_;
  std::vector<StateTransition> transitionMap_;
  std::shared_ptr<State> currentState_;
};

// The unqualified class name of an object's dynamic type ("PetRoomIdleState").
std::string TypeNameOf(const State& state);

}  // namespace GameFramework::StateMachineSystem
