/*
 * Turns the lamps drawn in a round into one scored award record. Ring positions become lamp and
 * position pairs, the score creator adds points through the calculators, and the draw-award
 * creator packs the result into a shared record. SimpleAwardCreator runs the last two steps on the
 * round's stored lamps and then settles the award type.
 */
#include "slotgame/award/award_creators.h"

#include <string>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "slotgame/award/score_calculators.h"
#include "slotgame/lamps/lamp_converters.h"

namespace GameLogic::LittlePirrinGame {

namespace {
// Judged by ring position, not by lamp.
bool IsOnceMorePosition(int position) { return position == 6 || position == 18; }
}  // namespace

// Replaces the former list: n = 3 gives 1, 2, 3. Zero or a negative n leaves it empty, and then
// every lookup throws.
void AdditionalCountsContent::SetCountsTo(int n) {
  counts_.clear();
  for (int i = 1; i <= n; ++i) counts_.push_back(i);
}

int AdditionalCountsContent::GetCountsByIndex(int k) const {
  if (k < 0 || k >= static_cast<int>(counts_.size())) {
    throw GameFramework::ArgumentOutOfRangeException("extra-lamp count index " + std::to_string(k) + " of " +
                                                     std::to_string(counts_.size()));
  }
  return counts_[static_cast<std::size_t>(k)];
}

AwardData AwardDataCreator::CreateByPositionIndex(int positionIndex) const {
  const int length = converter_->GetTotalAwardsLength();
  if (positionIndex < 0) throw GameFramework::ArgumentException("position index cant be negative");
  // The length itself is the first position refused, as positions count from 0.
  if (positionIndex >= length) {
    throw GameFramework::ArgumentException(
        "position index out of length, position: " + std::to_string(positionIndex) +
        "length: " + std::to_string(length));
  }
  return {converter_->GetLampEnum(positionIndex), positionIndex};
}

AwardData AwardDataCreator::CreateAwardByLampEnum(LampEnum lamp) const {
  return {lamp, converter_->GetPositionIdFromLampEnum(lamp)};
}

std::vector<AwardData> AdditionalAwardCreator::CreateByPositionIndexs(
    const std::vector<int>& positions) const {
  std::vector<AwardData> awards;
  awards.reserve(positions.size());
  // Order and duplicates are kept. One bad position throws, and no list is returned.
  for (int position : positions) awards.push_back(creator_->CreateByPositionIndex(position));
  return awards;
}

ScoreData ScoreDataCreator::CreateScoreData(const AwardData& award) const {
  return {award.lampEnum, bonus_->CalculateScoreByLampEnum(award.lampEnum), award.positionIndex};
}

std::vector<ScoreData> ScoreDataCreator::CreateScoreDatas(const std::vector<AwardData>& awards) const {
  std::vector<ScoreData> scores;
  scores.reserve(awards.size());
  for (const auto& award : awards) scores.push_back(CreateScoreData(award));
  return scores;
}

ScoreData ScoreDataCreator::CreateScoreData(const BarAward& bar) const {
  // The bars have fixed ring positions here, 23 for the small and 0 for the big, so the converter
  // is not asked.
  if (bar.barEnum == BarEnum::SmallBar) return {LampEnum::SmallBar, bar_->Calculate(LampEnum::SmallBar), 23};
  if (bar.barEnum == BarEnum::BigBar) return {LampEnum::BigBar, bar_->Calculate(LampEnum::BigBar), 0};
  throw GameFramework::ArgumentException("a bar award needs a bar");
}

std::shared_ptr<DrawAwardData> DrawAwardDataCreator::CreateSingleDrawAwardData(
    const ScoreData& normal) const {
  auto award = std::make_shared<DrawAwardData>();
  award->AwardID = normal.GetPositionId();
  award->CurrentScore = normal.GetScore();
  // A starting value; the bar and simple awards overwrite it on the returned record.
  award->awardType = AwardType::Normal;
  return award;
}

std::shared_ptr<DrawAwardData> DrawAwardDataCreator::Create(const ScoreData& normal,
                                                            const std::vector<ScoreData>& extra) const {
  auto award = CreateSingleDrawAwardData(normal);
  award->AdditionalAwards.reserve(extra.size());
  for (const auto& lamp : extra) {
    // Extra scores stay with their own entries: a normal lamp of 10 with extras of 5 and 20 leaves
    // CurrentScore at 10.
    award->AdditionalAwards.push_back({lamp.GetLampEnum(), lamp.GetPositionId(), lamp.GetScore()});
  }
  return award;
}

std::shared_ptr<DrawAwardData> DrawAwardDataCreator::CreateSimpleAward(
    const AwardData& normal, const std::vector<AwardData>& extra) const {
  return Create(scores_->CreateScoreData(normal), scores_->CreateScoreDatas(extra));
}

std::shared_ptr<DrawAwardData> DrawAwardDataCreator::CreateSingleAward(LampEnum lamp) const {
  return CreateSingleDrawAwardData(scores_->CreateScoreData(awards_->CreateAwardByLampEnum(lamp)));
}

std::shared_ptr<DrawAwardData> DrawAwardDataCreator::CreateBarAward(const BarAward& bar) const {
  // Built without extra lamps, so CurrentScore is the whole bar score.
  auto award = Create(scores_->CreateScoreData(bar), {});
  award->awardType = AwardType::BarAward;
  return award;
}

std::shared_ptr<DrawAwardData> SimpleAwardCreator::Create() const {
  // Reads whatever the two contents hold now, so both must be set for this round first; extra
  // lamps left from an earlier round would be scored again.
  auto award = creator_->CreateSimpleAward(normal_->GetAward(), extra_->GetAwards());
  // Extra lamps take precedence over the position: a normal lamp at 6 with one extra is
  // Additional, at 6 with none it is OnceMore, and at 7 with none it is Normal.
  if (!award->AdditionalAwards.empty()) {
    award->awardType = AwardType::Additional;
  } else if (IsOnceMorePosition(award->AwardID)) {
    award->awardType = AwardType::OnceMore;
  } else {
    award->awardType = AwardType::Normal;
  }
  return award;
}

ENGINE_DI_FACTORY(NormalAwardContent)
ENGINE_DI_FACTORY(AdditionalAwardContent)
ENGINE_DI_FACTORY(AdditionalCountsContent)
ENGINE_DI_FACTORY(AwardDataCreator)
ENGINE_DI_FACTORY(AdditionalAwardCreator)
ENGINE_DI_FACTORY(ScoreDataCreator)
ENGINE_DI_FACTORY(DrawAwardDataCreator)
ENGINE_DI_FACTORY(SimpleAwardCreator)

}  // namespace GameLogic::LittlePirrinGame
