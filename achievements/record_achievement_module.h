#pragma once
// The main scene's achievement record services: the table paths and their set-up, the slot game's two
// spin recorders, and the chapter-mission finder with its parsers. The records themselves are declared
// once in achievements_record_list.h and bound with the game's other records.
#include "framework/kernel/scene_module.h"

namespace GameLogic::AchievementSystem {

class RecordAchievementModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::AchievementSystem
