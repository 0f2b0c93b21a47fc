#include "petroom/pet_room_initializers.h"

#include "engine/container/factory.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/pet_room_stand_ins.h"

namespace GameLogic::PetRoomSystem {

PetRoomInitializer::PetRoomInitializer(
    std::shared_ptr<PetRoomPresenter> petRoomPresenter,
    std::shared_ptr<GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder)
    : petRoomPresenter_(std::move(petRoomPresenter)),
      getPlayerPetListProtocolHolder_(std::move(getPlayerPetListProtocolHolder)) {}

void PetRoomInitializer::InitializePetRoomData() {
  petRoomPresenter_->DisplayPetByPetState(getPlayerPetListProtocolHolder_->GetInSlotPetState());
}

ENGINE_DI_FACTORY(PetRoomInitializer)
ENGINE_DI_FACTORY(PlayerOwnedBgObjectInfoInitializer)
ENGINE_DI_FACTORY(PetStatusInitializer)
ENGINE_DI_FACTORY(CompositePetViewContainer)

}  // namespace GameLogic::PetRoomSystem
