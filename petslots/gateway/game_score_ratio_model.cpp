/*
 * Keeps one game's bet rows and a cyclic index into them, so the ratio and its room level come
 * from the same row.
 */
#include "petslots/gateway/game_score_ratio_model.h"

#include "engine/container/factory.h"
#include "framework/exceptions.h"

namespace GameLogic::PetSlotSystem {

// Rows are appended, not replaced: loading the same 4 rows twice gives the range 0 to 7, and each
// ratio comes up twice per cycle.
void GameScoreRatioModel::SetLittleGameEnterSettings(const std::vector<EnterLittleGameSetting>& settings) {
  ratios_.insert(ratios_.end(), settings.begin(), settings.end());
  indexIterator_.SetRange(0, static_cast<int>(ratios_.size()) - 1);
}

const EnterLittleGameSetting& GameScoreRatioModel::Current_() const {
  // Read before any settings: the iterator's range error, not a read past the end.
  if (ratios_.empty()) throw GameFramework::ArgumentException("min:0 > max:-1");
  return ratios_.at(static_cast<std::size_t>(indexIterator_.CurrentIndex()));
}

float GameScoreRatioModel::GetCurrentRatio() const { return static_cast<float>(Current_().GameScoreRatio); }

int GameScoreRatioModel::GetCurrentPetRoomLevelCondition() const { return Current_().PetRoomLevelCondition; }

ENGINE_DI_FACTORY(GameScoreRatioModel)

}  // namespace GameLogic::PetSlotSystem
