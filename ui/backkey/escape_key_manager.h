#pragma once
// Polls the back key (the Escape key) and hands each press to the back-key machine's current state.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "ui/backkey/escape_state_machine.h"

namespace Engine {
class Console;
class Runtime;
}  // namespace Engine

namespace GameUI {

class IEscapeKeyTrigger {
 public:
  virtual ~IEscapeKeyTrigger() = default;
  // One handler; a new one replaces the old.
  virtual Engine::Subscription RegisterEscapeOnClickEvent(std::function<void()> escapeOnClickEvent) = 0;
  virtual void OnUpdate() = 0;
};

// Runs the handler once in the frame the key went down; holding it does not repeat.
class EscapeKeyTrigger : public IEscapeKeyTrigger {
 public:
  using Inject = Engine::DI::Deps<Engine::Runtime>;
  explicit EscapeKeyTrigger(std::shared_ptr<Engine::Runtime> runtime) : runtime_(std::move(runtime)) {}
  Engine::Subscription RegisterEscapeOnClickEvent(std::function<void()> escapeOnClickEvent) override {
    return escapeOnClickEvent_.Register(std::move(escapeOnClickEvent));
  }
  void OnUpdate() override;

 private:
  std::shared_ptr<Engine::Runtime> runtime_;
  Engine::SingleListener<> escapeOnClickEvent_;
};
ENGINE_DI_FACTORY_DECL(EscapeKeyTrigger)

class EscapeKeyManager {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<EscapeStateMachine, EscapeStateMachineTag>,
                                  IEscapeKeyTrigger, Engine::Console>;
  EscapeKeyManager(std::shared_ptr<EscapeStateMachine> escapeStateMachine,
                   std::shared_ptr<IEscapeKeyTrigger> escapeKeyTrigger,
                   std::shared_ptr<Engine::Console> console)
      : escapeStateMachine_(std::move(escapeStateMachine)),
        escapeKeyTrigger_(std::move(escapeKeyTrigger)),
        console_(std::move(console)) {}
  // Sets the states up, then hooks the key.
  void SetUp();
  // The key first, then the current state's update; the time is not used.
  void OnUpdate(float deltaTime);

 private:
  void EscapeOnClick_();
  std::shared_ptr<EscapeStateMachine> escapeStateMachine_;
  std::shared_ptr<IEscapeKeyTrigger> escapeKeyTrigger_;
  std::shared_ptr<Engine::Console> console_;
  Engine::Subscription escapeOnClick_;
};
ENGINE_DI_FACTORY_DECL(EscapeKeyManager)

}  // namespace GameUI
