/*
 * Turns data already held by the protocol holders into the room's starting state. One initializer
 * joins the owned background objects with the catalogue's types and hands the result to the bag
 * presenter; the other passes the slotted cats to the room presenter. Neither requests anything
 * itself, so the holders must be filled beforehand.
 */
#include "petroom/pet_room_initializers.h"

#include <vector>

#include "engine/container/factory.h"
#include "facilities/background_bag.h"
#include "network/serverdata/persistent_data_steps.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/roomlevel/pet_room_presenter.h"

namespace GameLogic::PetRoomSystem {

void PlayerOwnedBgObjectInfoInitializer::InitializePlayerOwnedBgObjectInfo() {
  std::vector<FacilitySystem::BackgroundBagDefinition> bag;
  for (const auto& info : getPlayerOwnedBgObjectInfoProtocolHolder_->GetSceneObjectInfos()) {
    // The catalogue's type is cast without a range check, so its numbering must match
    // BackgroundObjectType.
    bag.push_back({info.ObjectID,
                   static_cast<FacilitySystem::BackgroundObjectType>(
                       getSceneObjectDefineTableProtocolHolder_->GetBgObjectType(info.ObjectID)),
                   info.AvlAmount});
  }
  // The bag is handed over even when nothing is owned, as an empty list.
  backgroundBagPresenter_->SetBag(std::move(bag));
}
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

}  // namespace GameLogic::PetRoomSystem
