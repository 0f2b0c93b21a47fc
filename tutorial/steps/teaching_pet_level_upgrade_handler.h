#pragma once
// The slot-game tutorial's level-up, on the client only: the cat's levels from its gain and one room
// experience per level gained, shown on the cat strip and the room's level bar.
#include <memory>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::PetRoomSystem {
class GetPlayerPetListProtocolHolder;
class IPetRoomModel;
class PetInfoTable;
class PetLevelUpgradeSettingTable;
class PetRoomLevelLoader;
class PetRoomLevelUIPresenter;
class PetRoomPresenter;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class SelectPetPresenter;
}

namespace GameLogic::TutorialSystem {

// Levels climbed from a level over a table of needs (entry L - 1 takes level L to L + 1), stopping where the
// table ends.
struct TeachingLevelClimb {
  int gained = 0;
  int rest = 0;
  // The need of the level reached; 0 at the top of the table.
  int need = 0;
  static TeachingLevelClimb Climb(const std::vector<int>& needs, int level, int amount);
};

class TeachingPetLevelUpgradeHandler {
 public:
  using Inject =
      Engine::DI::Deps<PetRoomSystem::IPetRoomModel, PetRoomSystem::PetInfoTable,
                       PetRoomSystem::PetRoomPresenter, PetRoomSystem::PetRoomLevelUIPresenter,
                       PetSlotSystem::SelectPetPresenter, PetRoomSystem::PetLevelUpgradeSettingTable,
                       PetRoomSystem::PetRoomLevelLoader, PetRoomSystem::GetPlayerPetListProtocolHolder>;
  TeachingPetLevelUpgradeHandler(
      std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
      std::shared_ptr<PetRoomSystem::PetInfoTable> petInfoTable,
      std::shared_ptr<PetRoomSystem::PetRoomPresenter> petRoomPresenter,
      std::shared_ptr<PetRoomSystem::PetRoomLevelUIPresenter> petRoomLevelUIPresenter,
      std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
      std::shared_ptr<PetRoomSystem::PetLevelUpgradeSettingTable> levelTable,
      std::shared_ptr<PetRoomSystem::PetRoomLevelLoader> petRoomLevelLoader,
      std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList);
  virtual ~TeachingPetLevelUpgradeHandler() = default;
  // The gain to the cat's level and intimacy, and the levels gained as the room's experience (its experience
  // so far is not added).
  virtual void IncreasePetIntimacy(int petId, int intimacyAmount);

 private:
  std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel_;
  std::shared_ptr<PetRoomSystem::PetInfoTable> petInfoTable_;
  std::shared_ptr<PetRoomSystem::PetRoomPresenter> petRoomPresenter_;
  std::shared_ptr<PetRoomSystem::PetRoomLevelUIPresenter> petRoomLevelUIPresenter_;
  std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter_;
  std::shared_ptr<PetRoomSystem::PetLevelUpgradeSettingTable> levelTable_;
  std::shared_ptr<PetRoomSystem::PetRoomLevelLoader> petRoomLevelLoader_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList_;
};
ENGINE_DI_FACTORY_DECL(TeachingPetLevelUpgradeHandler)

// Which of the three tutorial boxes opens next.
class OpenTeachingTreasureBoxIndexHolder {
 public:
  using Inject = Engine::DI::Deps<>;
  void Init() { index_ = 0; }
  // One box further, never past the last.
  void Progress() {
    if (index_ < treasureBoxAmounts_) ++index_;
  }
  int GetCurrentIndex() const { return index_; }

 private:
  int index_ = 0;
  int treasureBoxAmounts_ = 3;
};
ENGINE_DI_FACTORY_DECL(OpenTeachingTreasureBoxIndexHolder)

}  // namespace GameLogic::TutorialSystem
