#include "rewards/reward_initializers.h"

#include "engine/container/factory.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/roomlevel/pet_room_presenter.h"

namespace GameLogic::RewardSystem {

void MileStoneFacade::InitializeMileStoneUI() {
  Record_("InitializeMileStoneUI");
  ShowPetRoomInfo_();
}

void MileStoneFacade::SetPetRoomInfo() {
  Record_("SetPetRoomInfo");
  ShowPetRoomInfo_();
  petRoomPresenter_->UpgradeRoomLevel();
}

void MileStoneFacade::ShowPetRoomInfo_() {
  const int level = getPetRoomInfoProtocolHolder_->GetPetRoomLevel();
  petRoomLevelUiPresenter_->SetPetRoomLevel(level);
  petRoomPresenter_->SetPetRoomLevelWithoutView(level);
  petRoomPresenter_->SetRoomExp(getPetRoomInfoProtocolHolder_->GetPetRoomEXP());
}

ENGINE_DI_FACTORY(MileStoneFacade)
ENGINE_DI_FACTORY(AnnouncementInitializer)
ENGINE_DI_FACTORY(SeasonPassFacade)

}  // namespace GameLogic::RewardSystem
