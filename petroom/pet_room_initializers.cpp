#include "petroom/pet_room_initializers.h"

#include <vector>

#include "engine/container/factory.h"
#include "facilities/background_bag.h"
#include "network/serverdata/persistent_data_steps.h"

namespace GameLogic::PetRoomSystem {

void PlayerOwnedBgObjectInfoInitializer::InitializePlayerOwnedBgObjectInfo() {
  std::vector<FacilitySystem::BackgroundBagDefinition> bag;
  for (const auto& info : getPlayerOwnedBgObjectInfoProtocolHolder_->GetSceneObjectInfos()) {
    bag.push_back({info.ObjectID,
                   static_cast<FacilitySystem::BackgroundObjectType>(
                       getSceneObjectDefineTableProtocolHolder_->GetBgObjectType(info.ObjectID)),
                   info.AvlAmount});
  }
  backgroundBagPresenter_->SetBag(std::move(bag));
}

ENGINE_DI_FACTORY(PetRoomInitializer)
ENGINE_DI_FACTORY(PlayerOwnedBgObjectInfoInitializer)
ENGINE_DI_FACTORY(ActivityButtonFacade)

}  // namespace GameLogic::PetRoomSystem
