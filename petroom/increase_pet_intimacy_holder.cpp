/*
 * Defines the container factory for the holder of pending intimacy.
 */
#include "petroom/increase_pet_intimacy_holder.h"

#include "engine/container/factory.h"

namespace GameLogic::PetRoomSystem {

ENGINE_DI_FACTORY(IncreasePetIntimacyHolder)

}  // namespace GameLogic::PetRoomSystem
