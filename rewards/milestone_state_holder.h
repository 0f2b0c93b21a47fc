#pragma once
// Which milestones the player has claimed, as the server last sent them, and the one claimed last.
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::RewardSystem {

class GetMilestoneStateTempHolder {
 public:
  // Kept as it comes, of any length.
  void SetMilestoneState(std::vector<bool> state) { milestoneState_ = std::move(state); }
  // A milestone past the flags' end extends them; a negative one is not a milestone.
  void GainAward(int stateIndex);
  const std::vector<bool>& GetMilestoneState() const { return milestoneState_; }
  // False for a milestone the flags do not reach.
  bool GetMilestoneStateByIndex(int index) const;
  int GetCurrentGainAwardIndex() const { return currentGainAwardIndex_; }

 private:
  std::vector<bool> milestoneState_;
  int currentGainAwardIndex_ = 0;
};
ENGINE_DI_FACTORY_DECL(GetMilestoneStateTempHolder)

}  // namespace GameLogic::RewardSystem
