/*
 * Decides whether a round wins the train and turns the drawn start into the award's extra lamps.
 * The drawer leaves the start in TrainAwardContent and the creator reads it from there, so a won
 * Draw has to come before Create.
 */
#include "slotgame/award/train_round.h"

#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "framework/exceptions.h"
#include "slotgame/award/award_creators.h"
#include "slotgame/award/simple_award_drawers.h"

namespace GameLogic::LittlePirrinGame {

std::vector<int> PositionSequnceGenerator::GetSequencePos(int start, int counts) const {
  if (start < 0 || counts < 0) throw GameFramework::ArgumentException("argument cant be nagative");
  if (counts > oneCircleOfCounts_) {
    throw GameFramework::ArgumentException("counts is greater than one circle, please get twice");
  }
  std::vector<int> positions;
  positions.reserve(static_cast<std::size_t>(counts));
  for (int i = 0; i < counts; ++i) {
    // One wrap is enough because counts never exceeds a turn: on a ring of 24, start 2 with counts
    // 6 gives 2, 1, 0, 23, 22, 21.
    const int position = start - i;
    positions.push_back(position < 0 ? position + oneCircleOfCounts_ : position);
  }
  return positions;
}

std::vector<AwardData> SequenceAwardCreator::CreateSequenceAwards(int startPositionId,
                                                                  int sequnceCounts) const {
  return creator_->CreateByPositionIndexs(generator_->GetSequencePos(startPositionId, sequnceCounts));
}

void TrainAwardDrawer::Draw() {
  const float r = random_->Value();
  isWon_ = winProbability_ >= 1.0f || (winProbability_ > 0.0f && r <= winProbability_);
  // A lost draw leaves the earlier start in the content, so IsWon decides whether the start
  // belongs to this round.
  if (isWon_) content_->SetTrainStartPos(additional_->DrawAdditionalPos());
}

std::shared_ptr<DrawAwardData> TrainAwardCreator::Create() const {
  sequence_->SetOneCircleOfCounts(24);
  const auto lamps = sequence_->CreateSequenceAwards(content_->GetStartPos(), content_->GetSequenceCounts());
  auto award = creator_->CreateSimpleAward(normal_->GetAward(), lamps);
  award->awardType = AwardType::Train;
  return award;
}

void TrainAwardModule::Load() {
  auto& kernel = *kernel_;
  kernel.Bind<TrainAwardCreator>().ToSelf().InSingletonScope();
  // Has to be a singleton: with separate instances the creator would read the initial 0 instead of
  // the drawn start.
  kernel.Bind<TrainAwardContent>().ToSelf().InSingletonScope();
  kernel.Bind<TrainAwardDrawer>().ToSelf().InSingletonScope();
  kernel.Bind<SequenceAwardCreator>().ToSelf();
  kernel.Bind<PositionSequnceGenerator>().ToSelf();
}

ENGINE_DI_FACTORY(TrainAwardContent)
ENGINE_DI_FACTORY(PositionSequnceGenerator)
ENGINE_DI_FACTORY(SequenceAwardCreator)
ENGINE_DI_FACTORY(TrainAwardDrawer)
ENGINE_DI_FACTORY(TrainAwardCreator)

}  // namespace GameLogic::LittlePirrinGame
