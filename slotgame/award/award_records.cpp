/*
 * Sums an award's total from the main lamp's score and its extra lamps or per-bet scores: 10 with
 * extras of 5 and 20 gives 35.
 */
#include "slotgame/award/award_records.h"

#include "engine/core/random.h"
#include "framework/exceptions.h"

namespace GameLogic::LittlePirrinGame {

int DrawAwardData::GetTotalScore() const {
  int total = CurrentScore;
  for (const auto& award : AdditionalAwards) total += award.Score;
  return total;
}

GoldAward::GoldAward() { awardType = AwardType::GoldenCoin; }

int GoldAward::GetTotalScore() const {
  int total = CurrentScore;
  for (const auto& bet : scoreWithBets) total += bet.score;
  return total;
}

}  // namespace GameLogic::LittlePirrinGame
