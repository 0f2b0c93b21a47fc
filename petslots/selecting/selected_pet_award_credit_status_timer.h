#pragma once
// Once started, refreshes the selected cat's coin-yield button every second.
#include <memory>

#include "engine/container/deps.h"
#include "framework/timer/time_event.h"

namespace GameLogic::PetBubbleSystem {
class PetAwardCreditEventHandler;
}

namespace GameLogic::PetSlotSystem {

class SelectedPetAwardCreditStatusTimer {
 public:
  static constexpr int saveDuration_ = 1;  // seconds
  using Inject = Engine::DI::Deps<PetBubbleSystem::PetAwardCreditEventHandler>;
  explicit SelectedPetAwardCreditStatusTimer(
      std::shared_ptr<PetBubbleSystem::PetAwardCreditEventHandler> petAwardCreditEventHandler);
  virtual ~SelectedPetAwardCreditStatusTimer() = default;
  // Arms the refresh a full second ahead; never stopped.
  virtual void Start();
  // Runs the refresh only once started.
  virtual void OnUpdate(float deltaTime);

 private:
  void Refresh_();

  std::shared_ptr<PetBubbleSystem::PetAwardCreditEventHandler> petAwardCreditEventHandler_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  bool enableCount_ = false;
};
ENGINE_DI_FACTORY_DECL(SelectedPetAwardCreditStatusTimer)

}  // namespace GameLogic::PetSlotSystem
