/*
 * Defines the container factories through which the finder, the sorter and the pet list holder are
 * built.
 */
#include "engine/container/factory.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/pet_info_finder.h"
#include "petroom/pet_info_sorter.h"

namespace GameLogic::PetRoomSystem {

ENGINE_DI_FACTORY(PetInfoFinder)
ENGINE_DI_FACTORY(PetInfoSorter)
ENGINE_DI_FACTORY(GetPlayerPetListProtocolHolder)

}  // namespace GameLogic::PetRoomSystem
