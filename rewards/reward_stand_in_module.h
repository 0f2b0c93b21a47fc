#pragma once
// The main scene's reward stand-ins: the announcements' initializer, facade, setters and views, the result
// statement and level-up, the treasure-box panel and the treasure-box analytics; and the daily reward's
// entry check while the announcements, whose first close claims the day, are stand-ins.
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
