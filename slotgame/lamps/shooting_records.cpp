/*
 * Prepares the shots of a phase and hands them out in groups. Records from the pool and a pattern
 * from the creator go into SetEmitContents, after which each DequeueCurrentEmit takes the next
 * pattern entry's number of records off the front. The records are shared pointers throughout, so
 * pool, queue and groups refer to the same objects. SetEmitContents does not rewind the dispatch
 * index; Reset does, and is needed before a new pattern can start at its first group.
 */
#include "slotgame/lamps/shooting_records.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "framework/exceptions.h"
#include "slotgame/award/award_records.h"

namespace GameLogic::AnimationSystem {

ENGINE_DI_FACTORY(ShootingInfo)

ShootingInfos ShootingInfoPool::GetInterchangeOfShootingInfos(int counts) {
  // The phase has one record per shot lamp; more shots than records would reuse a record mid-phase.
  if (counts < 0 || counts > static_cast<int>(shootingInfos_.size()))
    throw GameFramework::ArgumentOutOfRangeException(
        fmt::format("shooting infos requested: {}, the pool holds {}", counts, shootingInfos_.size()));
  // Copies pointers, not records: whatever is written to them stays in the pool, so destination
  // and gainScore keep their last values until overwritten.
  ShootingInfos infos(shootingInfos_.begin(), shootingInfos_.begin() + counts);
  // Sets the flag both ways, which clears leftovers from an earlier round. Three records get
  // false, true, false.
  for (std::size_t i = 0; i < infos.size(); ++i) infos[i]->isClockwise = i % 2 == 1;
  return infos;
}

std::shared_ptr<ShootingInfoPool> ShootingInfoPoolProvider::Create(Engine::DI::Context& context) {
  ShootingInfos infos;
  // Relies on a binding that creates a new record per Get; a shared one would fill the pool with
  // the same object.
  for (int i = 0; i < countsOfShootingInfos_; ++i) infos.push_back(context.GetKernel().Get<ShootingInfo>());
  return std::make_shared<ShootingInfoPool>(std::move(infos));
}

std::vector<int> EmitPatternCreator::CreateRandomEmitPattern(int totalCounts,
                                                             const std::vector<int>& patterns) {
  patterns_ = patterns;
  emitBacklog_.clear();
  // A size of 0 or below would never use the shots up.
  if (std::any_of(patterns_.begin(), patterns_.end(), [](int size) { return size <= 0; }) ||
      (patterns_.empty() && totalCounts > 0))
    throw GameFramework::ArgumentException("emit patterns must hold positive sizes");
  int remaining = totalCounts;
  while (remaining > 0) {
    // Using the result as an index relies on Range excluding its upper bound.
    const int picked =
        patterns_[static_cast<std::size_t>(random_->Range(0, static_cast<int>(patterns_.size())))];
    // Trims the last group to what is left. Five shots with the single size 2 give 2, 2, 1, while
    // remaining runs 5, 3, 1, -1 and ends the loop.
    emitBacklog_.push_back(std::min(picked, remaining));
    remaining -= picked;
  }
  return emitBacklog_;
}
ENGINE_DI_FACTORY(EmitPatternCreator)

void ShootingEmitQueue::SetEmitContents(const std::vector<int>& pattern, const ShootingInfos& shootingInfos) {
  EnqueueShootingInfos_(shootingInfos);
  emitPattern_ = pattern;
}

void ShootingEmitQueue::EnqueueShootingInfos_(const ShootingInfos& shootingInfos) {
  // Replaces the contents, so shots left from an earlier round are dropped.
  shootingInfoQueue_.assign(shootingInfos.begin(), shootingInfos.end());
}

ShootingInfos ShootingEmitQueue::DequeueCurrentEmit() {
  // The size is read before the index moves on; the other way round, the first group would be
  // skipped.
  auto group = DequeueShootingInfoFromTop_(GetCurrentEmitCounts_());
  IncreaseCurrentDispatchCounts_();
  return group;
}

int ShootingEmitQueue::GetCurrentEmitCounts_() const {
  if (currentDispatch_ >= static_cast<int>(emitPattern_.size())) return 0;
  return emitPattern_[static_cast<std::size_t>(currentDispatch_)];
}

ShootingInfos ShootingEmitQueue::DequeueShootingInfoFromTop_(int counts) {
  ShootingInfos group;
  // Records may run out before the pattern does: sizes 2, 2 with three records give groups of 2
  // and 1.
  for (int i = 0; i < counts && !shootingInfoQueue_.empty(); ++i) {
    group.push_back(shootingInfoQueue_.front());
    shootingInfoQueue_.pop_front();
  }
  return group;
}

void ShootingEmitQueue::IncreaseCurrentDispatchCounts_() {
  // Stops at the pattern's size, so extra calls after the end keep returning empty groups.
  if (currentDispatch_ < static_cast<int>(emitPattern_.size())) ++currentDispatch_;
}
ENGINE_DI_FACTORY(ShootingEmitQueue)

void ShootingInfoScoreDisplayer::SetShootingInfos(const ShootingInfos& shootingInfos) {
  shootingInfos_ = shootingInfos;
  currentDisplayIndex_ = 0;
}

void ShootingInfoScoreDisplayer::AddOneShootingInfoToBonusWin() {
  if (currentDisplayIndex_ < static_cast<int>(shootingInfos_.size())) ++currentDisplayIndex_;
}
ENGINE_DI_FACTORY(ShootingInfoScoreDisplayer)
ENGINE_DI_FACTORY(MockShootingInfoScoreDisplayer)

std::shared_ptr<LittlePirrinGame::DrawAwardData>
MockDrawAwardDataCreator::CreateAdditionalAwardsWithStartPosition(int startPosition) const {
  auto award = std::make_shared<LittlePirrinGame::DrawAwardData>();
  award->AwardID = startPosition;
  // Four awards with ids 0 to 3 and a score of 10 each, 40 in total.
  for (int id = 0; id < 4; ++id) award->AdditionalAwards.push_back(CreateAwardWithScore(id, 10));
  return award;
}

LittlePirrinGame::AwardWithScore MockDrawAwardDataCreator::CreateAwardWithScore(int Id, int score) const {
  LittlePirrinGame::AwardWithScore award;
  award.AwardID = Id;
  award.Score = score;
  return award;
}
ENGINE_DI_FACTORY(MockDrawAwardDataCreator)

}  // namespace GameLogic::AnimationSystem
