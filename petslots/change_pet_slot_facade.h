#pragma once
// The panel that swaps the cat of a room slot.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameUI {
class ChangePetSlotEscapeObserver;
}

namespace GameLogic::PetSlotSystem {

class ChangePetSlotHandler;

class ChangePetSlotFacade {
 public:
  using Inject = Engine::DI::Deps<ChangePetSlotHandler, GameUI::ChangePetSlotEscapeObserver>;
  ChangePetSlotFacade(std::shared_ptr<ChangePetSlotHandler> handler,
                      std::shared_ptr<GameUI::ChangePetSlotEscapeObserver> escapeObserver)
      : handler_(std::move(handler)), escapeObserver_(std::move(escapeObserver)) {}
  virtual ~ChangePetSlotFacade() = default;
  virtual void SetUp();
  // Refreshes the cat list, then fills and opens the panel; the back key now closes it.
  virtual void ShowPanel();
  // The one action run with the target slot when a change has been applied.
  virtual Engine::Subscription RegisterOnSwapPetEndEvent(std::function<void(int)> action);

 private:
  std::shared_ptr<ChangePetSlotHandler> handler_;
  std::shared_ptr<GameUI::ChangePetSlotEscapeObserver> escapeObserver_;
};
ENGINE_DI_FACTORY_DECL(ChangePetSlotFacade)

}  // namespace GameLogic::PetSlotSystem
