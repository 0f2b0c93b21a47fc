/*
 * Works out locally what a gift of intimacy does to a pet's level and to the pet room's level,
 * then pushes the results to the models and presenters. One climb routine serves both: the levels
 * the pet gains become the amount fed into the room's climb.
 */
#include "tutorial/steps/teaching_pet_level_upgrade_handler.h"

#include <cstddef>

#include "engine/container/factory.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/definitions/pet_level_tables.h"
#include "petroom/definitions/pet_room_loaders.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/roomlevel/pet_room_presenter.h"
#include "petslots/select_pet_presenter.h"

namespace GameLogic::TutorialSystem {

// Spends the amount level by level, where needs[level - 1] is the cost of leaving that level. With
// needs {10, 20, 30}, level 1 and amount 35, it pays 10 and 20 and ends with gained 2, rest 5 and
// need 30.
TeachingLevelClimb TeachingLevelClimb::Climb(const std::vector<int>& needs, int level, int amount) {
  TeachingLevelClimb climb;
  climb.rest = amount;
  // Levels count from 1. A level below 1 or past the table gives null, which ends the climb.
  const auto needAt = [&](int reached) -> const int* {
    const int index = reached - 1;
    return index >= 0 && static_cast<std::size_t>(index) < needs.size()
               ? &needs[static_cast<std::size_t>(index)]
               : nullptr;
  };
  // An amount equal to the need still gains the level and leaves rest 0.
  while (const int* need = needAt(level + climb.gained)) {
    if (climb.rest < *need) break;
    climb.rest -= *need;
    ++climb.gained;
  }
  // Need 0 marks a level with no entry; any amount left over stays in rest.
  const int* reached = needAt(level + climb.gained);
  climb.need = reached != nullptr ? *reached : 0;
  return climb;
}

TeachingPetLevelUpgradeHandler::TeachingPetLevelUpgradeHandler(
    std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
    std::shared_ptr<PetRoomSystem::PetInfoTable> petInfoTable,
    std::shared_ptr<PetRoomSystem::PetRoomPresenter> petRoomPresenter,
    std::shared_ptr<PetRoomSystem::PetRoomLevelUIPresenter> petRoomLevelUIPresenter,
    std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
    std::shared_ptr<PetRoomSystem::PetLevelUpgradeSettingTable> levelTable,
    std::shared_ptr<PetRoomSystem::PetRoomLevelLoader> petRoomLevelLoader,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList)
    : petRoomModel_(std::move(petRoomModel)),
      petInfoTable_(std::move(petInfoTable)),
      petRoomPresenter_(std::move(petRoomPresenter)),
      petRoomLevelUIPresenter_(std::move(petRoomLevelUIPresenter)),
      selectPetPresenter_(std::move(selectPetPresenter)),
      levelTable_(std::move(levelTable)),
      petRoomLevelLoader_(std::move(petRoomLevelLoader)),
      petList_(std::move(petList)) {}

void TeachingPetLevelUpgradeHandler::IncreasePetIntimacy(int petId, int intimacyAmount) {
  const int before = petRoomModel_->GetPetLevel(petId);
  // Without pet info or a settings row this stays empty, so the pet gains nothing and the bar
  // shows full.
  std::vector<int> needs;
  if (const auto info = petInfoTable_->Get(petId)) {
    if (const auto row = levelTable_->Get(info->UpgradeSettingIndex)) needs = row->upgradeAmounts;
  }
  const TeachingLevelClimb cat = TeachingLevelClimb::Climb(needs, before, intimacyAmount);
  const int level = before + cat.gained;
  selectPetPresenter_->SetPetLevel(level);
  // At the top of the table the bar shows full.
  selectPetPresenter_->SetLevelProgress(
      cat.need > 0 ? static_cast<float>(cat.rest) / static_cast<float>(cat.need) : 1.0f);
  if (const auto pet = petRoomModel_->GetPetModel(petId)) pet->SetPetIntimacy(level, cat.rest);

  // Each level the pet gained counts as one point towards the room's next level.
  const TeachingLevelClimb room = TeachingLevelClimb::Climb(petRoomLevelLoader_->Get(0).upgradeAmounts,
                                                            petRoomModel_->GetPetRoomLevel(), cat.gained);
  const int roomLevel = petRoomPresenter_->GetCurrentLevel() + room.gained;
  // The level is set before the experience, and the level panel then receives the same level, rest
  // and need.
  petRoomPresenter_->SetPetRoomLevelWithoutView(roomLevel);
  petRoomPresenter_->SetRoomExp(room.rest);
  petRoomLevelUIPresenter_->SetPetRoomLevel(roomLevel);
  petRoomLevelUIPresenter_->SetPetRoomExp(room.rest, room.need);
}

ENGINE_DI_FACTORY(TeachingPetLevelUpgradeHandler)
ENGINE_DI_FACTORY(OpenTeachingTreasureBoxIndexHolder)

}  // namespace GameLogic::TutorialSystem
