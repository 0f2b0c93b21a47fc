#pragma once
// Turning an intimacy gain into cat levels (and the room experience the levels bring) for the panels that
// animate them; the server keeps the authoritative levels.
#include <memory>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
}
namespace GameLogic::RewardSystem {
class BeforeStatementPetStateHolder;
}

namespace GameLogic::PetRoomSystem {

class PetInfoTable;
class PetLevelUpgradeSettingTable;
class IPetRoomModel;
class PetRoomPresenter;
class PetRoomLevelLoader;

struct PetLevelUpInfo {
  int petLevel = 0;
  int petIntimacy = 0;                  // within petLevel
  int nextPetLevelUpIntimacy = 0;       // need of the level not completed; 0 when the table ran out
  std::vector<int> upgradeLevelRecord;  // each completed level, in order
};

class PetLevelUpCalculator {
 public:
  using Inject =
      Engine::DI::Deps<PetSlotSystem::ISelectPetContent, RewardSystem::BeforeStatementPetStateHolder,
                       PetInfoTable, PetLevelUpgradeSettingTable>;
  PetLevelUpCalculator(std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
                       std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementHolder,
                       std::shared_ptr<PetInfoTable> petInfoTable,
                       std::shared_ptr<PetLevelUpgradeSettingTable> levelTable)
      : selectPetContent_(std::move(selectPetContent)),
        beforeStatementHolder_(std::move(beforeStatementHolder)),
        petInfoTable_(std::move(petInfoTable)),
        levelTable_(std::move(levelTable)) {}
  // The selected cat's levels after the game's gain, from its state when it entered.
  PetLevelUpInfo GetPetLevelUpInfo() const;
  // Level and intimacy after gain over the level needs; at the last level its need keeps being met.
  static PetLevelUpInfo Calculate(const std::vector<int>& needs, int level, int intimacy, int gain);

 private:
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementHolder_;
  std::shared_ptr<PetInfoTable> petInfoTable_;
  std::shared_ptr<PetLevelUpgradeSettingTable> levelTable_;
};
ENGINE_DI_FACTORY_DECL(PetLevelUpCalculator)

struct PetLevelUpgradeData {
  int PetId = 0;
  int PrevPetLevel = 0;
  int PetLevel = 0;
  int PrevPetIntimacyAmount = 0;
  int PetIntimacyAmount = 0;
  float PrevPetIntimacyPercent = 0;
  float PetIntimacyPercent = 0;  // plus the levels gained: 1.25 is one level and a quarter
  int PetLevelUpTimes = 0;
  int RoomExpStarAmount = 0;
  int PrevRoomLevel = 0;
  int RoomLevel = 0;
  int PrevRoomExp = 0;
  int RoomExp = 0;
};

// What the cat and the room start from.
struct PetLevelUpgradeStart {
  int petLevel = 1;
  int petIntimacy = 0;
  int petMaxLevel = 0;
  std::vector<int> petNeeds;  // the cat's level row
  int roomLevel = 1;
  int roomExp = 0;
  std::vector<int> roomNeeds;  // the first row of the room level table
};

// The pet bubble game's view of a gain. A loop that runs its full length leaves the amount, percentage or
// experience it sets at 0.
class PetLevelUpgradeInfoParser {
 public:
  using Inject = Engine::DI::Deps<IPetRoomModel, PetRoomPresenter, PetInfoTable, PetLevelUpgradeSettingTable,
                                  PetRoomLevelLoader>;
  PetLevelUpgradeInfoParser() = default;
  PetLevelUpgradeInfoParser(std::shared_ptr<IPetRoomModel> petRoomModel,
                            std::shared_ptr<PetRoomPresenter> petRoomPresenter,
                            std::shared_ptr<PetInfoTable> petInfoTable,
                            std::shared_ptr<PetLevelUpgradeSettingTable> levelTable,
                            std::shared_ptr<PetRoomLevelLoader> petRoomLevelLoader)
      : petRoomModel_(std::move(petRoomModel)),
        petRoomPresenter_(std::move(petRoomPresenter)),
        petInfoTable_(std::move(petInfoTable)),
        levelTable_(std::move(levelTable)),
        petRoomLevelLoader_(std::move(petRoomLevelLoader)) {}
  // From the cat's slot model (level 1 with no intimacy when no slot holds it), its level row, the room's
  // level and experience and the room level table's row.
  PetLevelUpgradeData GetIncreaseIntimacyData(int petId, int gain);
  PetLevelUpgradeStart GetStart(int petId) const;
  PetLevelUpgradeData GetIncreaseIntimacyData(int petId, int gain, const PetLevelUpgradeStart& start);
  const PetLevelUpgradeData& LastResult() const { return data_; }

 private:
  std::shared_ptr<IPetRoomModel> petRoomModel_;
  std::shared_ptr<PetRoomPresenter> petRoomPresenter_;
  std::shared_ptr<PetInfoTable> petInfoTable_;
  std::shared_ptr<PetLevelUpgradeSettingTable> levelTable_;
  std::shared_ptr<PetRoomLevelLoader> petRoomLevelLoader_;
  PetLevelUpgradeData data_;
};
ENGINE_DI_FACTORY_DECL(PetLevelUpgradeInfoParser)

}  // namespace GameLogic::PetRoomSystem
