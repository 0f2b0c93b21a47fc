/*
 * Forwards to the panel's handler and ties opening the panel to the back key.
 */
#include "petslots/change_pet_slot_facade.h"

#include "engine/container/factory.h"
#include "petslots/changing/change_pet_slot_panel.h"
#include "ui/backkey/escape_observers.h"

namespace GameLogic::PetSlotSystem {

void ChangePetSlotFacade::SetUp() { handler_->SetUp(); }

void ChangePetSlotFacade::ShowPanel() {
  handler_->ShowPanel();
  // Follows the handler's ShowPanel, so the observer is told after that call has returned.
  escapeObserver_->OpenChangePetSlotDialog();
}

Engine::Subscription ChangePetSlotFacade::RegisterOnSwapPetEndEvent(std::function<void(int)> action) {
  return handler_->RegisterOnSwapPetEndEvent(std::move(action));
}

ENGINE_DI_FACTORY(ChangePetSlotFacade)

}  // namespace GameLogic::PetSlotSystem
