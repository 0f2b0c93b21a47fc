#pragma once
// The main scene's reward stand-ins: the announcement board's facade, setters and views; and the daily
// reward's entry check while the board, whose first close claims the day, is a stand-in.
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
