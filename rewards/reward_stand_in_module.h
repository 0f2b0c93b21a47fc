#pragma once
// The main scene's reward stand-ins: the loading's steps and facades, the award card, the result statement's
// boxes, the reward features the pet room sets up and ticks, the milestone, daily-reward,
// announcement and season-pass views, the back key's board and daily panel, the treasure-box analytics; and
// the daily reward's entry check.
#include "framework/kernel/scene_module.h"

namespace GameLogic::RewardSystem {

class RewardStandInModule : public GameFramework::SceneModule {
 public:
  void Load() override;

 protected:
  // The daily reward's entry check: once the loading has ended and the player is past the pin-ball
  // tutorial (the day's claim never runs before), reports once that no reward is due, so that the back key
  // leaves its start state for the pet room. Until then a back press does nothing.
  void Update() override;

 private:
  bool entryReported_ = false;
};

}  // namespace GameLogic::RewardSystem
