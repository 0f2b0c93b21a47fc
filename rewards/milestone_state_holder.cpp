/*
 * Keeps one claimed flag per milestone index, growing on a claim and answering false beyond the
 * end.
 */
#include "rewards/milestone_state_holder.h"

#include <cstddef>

#include "engine/container/factory.h"

namespace GameLogic::RewardSystem {

void GetMilestoneStateTempHolder::GainAward(int stateIndex) {
  // Must precede the cast: -1 would become the largest size_t, and index + 1 would wrap to 0.
  if (stateIndex < 0) return;
  const auto index = static_cast<std::size_t>(stateIndex);
  // With three flags, claiming 5 grows them to six, leaving 3 and 4 unclaimed.
  if (index >= milestoneState_.size()) milestoneState_.resize(index + 1, false);
  milestoneState_[index] = true;
  currentGainAwardIndex_ = stateIndex;
}

bool GetMilestoneStateTempHolder::GetMilestoneStateByIndex(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= milestoneState_.size()) return false;
  return milestoneState_[static_cast<std::size_t>(index)];
}

ENGINE_DI_FACTORY(GetMilestoneStateTempHolder)

}  // namespace GameLogic::RewardSystem
