/*
 * Works out how far an intimacy gain carries a cat by paying it, level by level, out of a table of
 * needs. PetLevelUpCalculator gathers its inputs and hands them to the static Calculate, which
 * touches no members. PetLevelUpgradeInfoParser takes a snapshot with GetStart and computes from
 * that alone, then spends the levels gained on the room in the same way and keeps the result for
 * LastResult. These loops stop at the first need they can't meet, or after as many passes as the
 * table has entries.
 */
#include "petroom/levels/pet_level_calculators.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/definitions/pet_level_tables.h"
#include "petroom/definitions/pet_room_loaders.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petroom/roomlevel/pet_room_presenter.h"
#include "petslots/select_pet_content.h"
#include "rewards/before_statement_pet_state_holder.h"

namespace GameLogic::PetRoomSystem {

namespace {
// Level lookups clamp into the table: level 0 reads entry 0, past the end the last entry.
int NeedOfLevel(const std::vector<int>& needs, int level) {
  // With no entries the upper bound below would be -1, under the lower bound 0, which std::clamp
  // does not allow.
  if (needs.empty()) return 0;
  return needs[std::clamp(level - 1, 0, static_cast<int>(needs.size()) - 1)];
}
}  // namespace

PetLevelUpInfo PetLevelUpCalculator::Calculate(const std::vector<int>& needs, int level, int intimacy,
                                               int gain) {
  const int n = static_cast<int>(needs.size());
  PetLevelUpInfo info;
  int total = intimacy + gain;
  int k = 0;
  int nextNeed = 0;
  while (k < n) {
    const int current = level + k;
    const int need = NeedOfLevel(needs, current);
    // A total equal to the need completes the level. With needs {10, 20, 30}, level 1, intimacy 5
    // and gain 30, the 35 pays 10 and then 20, which leaves 5 at level 3, 30 as the next need and
    // levels 1 and 2 recorded.
    if (total < need) {
      nextNeed = need;
      break;
    }
    total -= need;
    info.upgradeLevelRecord.push_back(current);
    ++k;
  }
  // k goes on counting while the last need is met again, so the level is capped at the table's
  // size.
  info.petLevel = std::min(level + k, n);
  info.petIntimacy = total;
  info.nextPetLevelUpIntimacy = nextNeed;
  return info;
}

PetLevelUpInfo PetLevelUpCalculator::GetPetLevelUpInfo() const {
  const auto pet = petInfoTable_->Get(selectPetContent_->GetSelectPetID());
  const auto row = pet ? levelTable_->Get(pet->UpgradeSettingIndex) : std::nullopt;
  return Calculate(row ? row->upgradeAmounts : std::vector<int>{}, beforeStatementHolder_->GetPetLevel(),
                   beforeStatementHolder_->GetPetIntimacy(),
                   beforeStatementHolder_->GetIncreasePetIntimacy());
}

PetLevelUpgradeStart PetLevelUpgradeInfoParser::GetStart(int petId) const {
  PetLevelUpgradeStart start;
  if (const auto model = petRoomModel_->GetPetModel(petId)) {
    start.petLevel = model->GetLevel();
    start.petIntimacy = model->GetCurrentIntimacy();
    start.petMaxLevel = model->GetPetMaxLevel();
  }
  const auto pet = petInfoTable_->Get(petId);
  if (const auto row = pet ? levelTable_->Get(pet->UpgradeSettingIndex) : std::nullopt) {
    start.petNeeds = row->upgradeAmounts;
  }
  start.roomLevel = petRoomPresenter_->GetCurrentLevel();
  start.roomExp = petRoomPresenter_->GetCurrentExp();
  start.roomNeeds = petRoomLevelLoader_->Get(0).upgradeAmounts;
  return start;
}

PetLevelUpgradeData PetLevelUpgradeInfoParser::GetIncreaseIntimacyData(int petId, int gain) {
  return GetIncreaseIntimacyData(petId, gain, GetStart(petId));
}

PetLevelUpgradeData PetLevelUpgradeInfoParser::GetIncreaseIntimacyData(int petId, int gain,
                                                                       const PetLevelUpgradeStart& start) {
  PetLevelUpgradeData data;
  data.PetId = petId;
  data.PrevPetLevel = start.petLevel;
  data.PrevPetIntimacyAmount = start.petIntimacy;

  const auto& needs = start.petNeeds;
  data.PetLevel = data.PrevPetLevel;
  const int firstNeed = NeedOfLevel(needs, data.PetLevel);
  // The need is 0 for an empty table, and dividing by it must be avoided.
  data.PrevPetIntimacyPercent =
      firstNeed == 0 ? 0.0f : static_cast<float>(data.PrevPetIntimacyAmount) / firstNeed;
  int total = gain + data.PrevPetIntimacyAmount;
  for (std::size_t i = 0; i < needs.size(); ++i) {
    const int target = NeedOfLevel(needs, data.PetLevel);
    if (total < target) {
      data.PetIntimacyAmount = total;
      // With needs {10, 20, 30}, level 1, intimacy 5 and gain 10, the 15 pays 10 and leaves 5 of
      // 20: 0.25 plus one completed level gives 1.25.
      data.PetIntimacyPercent = static_cast<float>(total) / target + static_cast<float>(data.PetLevelUpTimes);
      break;
    }
    ++data.PetLevelUpTimes;
    if (data.PetLevel != start.petMaxLevel) ++data.PetLevel;
    total -= target;
  }

  // Taken from the levels and not from PetLevelUpTimes, because at the maximum level needs are
  // still paid and counted while the level stays put.
  data.RoomExpStarAmount = data.PetLevel - data.PrevPetLevel;
  data.PrevRoomLevel = start.roomLevel;
  data.PrevRoomExp = start.roomExp;
  data.RoomLevel = data.PrevRoomLevel;
  const auto& roomNeeds = start.roomNeeds;
  int exp = data.PrevRoomExp + data.RoomExpStarAmount;
  for (std::size_t i = 0; i < roomNeeds.size(); ++i) {
    const int target = NeedOfLevel(roomNeeds, data.RoomLevel);
    if (exp < target) {
      data.RoomExp = exp;
      break;
    }
    // target was read before the level moves, so the subtraction below uses the need of the level
    // just completed.
    if (data.RoomLevel != static_cast<int>(roomNeeds.size())) ++data.RoomLevel;
    exp -= target;
  }
  data_ = data;
  return data;
}

ENGINE_DI_FACTORY(PetLevelUpCalculator)
ENGINE_DI_FACTORY(PetLevelUpgradeInfoParser)

}  // namespace GameLogic::PetRoomSystem
