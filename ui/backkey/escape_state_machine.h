#pragma once
// The back key's navigation machine: named transitions between states that stand for the screen on top.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/container/kernel.h"

namespace Engine {
class Console;
}

namespace GameUI {

class EscapeStateMachine;

// What a back press does while the state is current.
class IEscapeState {
 public:
  virtual ~IEscapeState() = default;
  virtual void EscapeOnClick() = 0;
};

class EscapeState {
 public:
  explicit EscapeState(std::string className) : className_(std::move(className)) {}
  virtual ~EscapeState() = default;
  // Installs the state's lasting handlers, once.
  virtual void SetUp() {}
  virtual void OnEnter() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnLeave() = 0;
  const std::string& ClassName() const { return className_; }
  const std::string& Name() const { return name_; }

 protected:
  // Fires a transition from whatever state is current.
  void Transit_(const std::string& transName) const;

 private:
  friend class EscapeStateMachine;
  std::weak_ptr<EscapeStateMachine> stateMachine_;  // the machine owns its states
  std::string name_;
  std::string className_;
};

class EscapeStateTransition {
 public:
  EscapeStateTransition(std::shared_ptr<EscapeState> fromState, std::string name,
                        std::shared_ptr<EscapeState> toState)
      : name_(std::move(name)), fromState_(std::move(fromState)), toState_(std::move(toState)) {}
  const std::string& Name() const { return name_; }
  const std::shared_ptr<EscapeState>& FromState() const { return fromState_; }
  const std::shared_ptr<EscapeState>& ToState() const { return toState_; }

 private:
  std::string name_;
  std::shared_ptr<EscapeState> fromState_;
  std::shared_ptr<EscapeState> toState_;
};

class EscapeStateMachine : public std::enable_shared_from_this<EscapeStateMachine> {
 public:
  using Inject = Engine::DI::Deps<Engine::Console>;
  explicit EscapeStateMachine(std::shared_ptr<Engine::Console> console) : console_(std::move(console)) {}
  // A state added twice warns and is still appended.
  void AddState(const std::shared_ptr<EscapeState>& state);
  // A name added twice from the same state warns and is still appended; the first keeps winning.
  void AddTransition(const std::shared_ptr<EscapeState>& fromState, const std::string& transName,
                     const std::shared_ptr<EscapeState>& toState);
  // Makes the state current without entering it.
  void SetInitState(std::shared_ptr<EscapeState> initState) { currentState_ = std::move(initState); }
  void EnterInitState();
  void SetUp();
  void OnUpdate();
  // Leave, switch, enter; an unknown name from the current state warns and changes nothing.
  void Transit(const std::string& transName);
  // Warns when there is none.
  std::shared_ptr<EscapeState> GetCurrentState() const;
  const std::vector<std::shared_ptr<EscapeState>>& States() const { return states_; }
  const std::vector<EscapeStateTransition>& Transitions() const { return transitionMap_; }

 private:
  void WarnNoCurrentState_() const;
  std::shared_ptr<Engine::Console> console_;
  std::vector<std::shared_ptr<EscapeState>> states_;
  std::vector<EscapeStateTransition> transitionMap_;
  std::shared_ptr<EscapeState> currentState_;
};

// Marks the one injection point that receives the machine.
struct EscapeStateMachineTag {};

// Builds the machine with its 23 states and the whole transition table.
class EscapeStateMachineProvider : public Engine::DI::IProvider<EscapeStateMachine> {
 public:
  explicit EscapeStateMachineProvider(Engine::DI::Kernel& kernel) : kernel_(&kernel) {}
  std::shared_ptr<EscapeStateMachine> Create(Engine::DI::Context& context) override {
    return CreateInstance(context);
  }
  std::shared_ptr<EscapeStateMachine> CreateInstance(Engine::DI::Context& context);

 private:
  Engine::DI::Kernel* kernel_;
};

}  // namespace GameUI
