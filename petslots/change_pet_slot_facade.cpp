#include "petslots/change_pet_slot_facade.h"

#include "engine/container/factory.h"
#include "petslots/change_pet_slot_regulator.h"

namespace GameLogic::PetSlotSystem {

Engine::Subscription ChangePetSlotFacade::RegisterOnSwapPetEndEvent(std::function<void(int)> action) {
  return regulator_->RegisterOnSwapPetEndEvent(std::move(action));
}

ENGINE_DI_FACTORY(ChangePetSlotFacade)

}  // namespace GameLogic::PetSlotSystem
