#pragma once
// The tutorial's modules: the teaching module (runner, steps, guides, sections, senders), the bubble-game
// settings with the tutorial's conversation bubble, the treasure-box and pin-ball settings, and the
// scripted slot-game lamps.
#include "framework/kernel/scene_module.h"

namespace GameLogic::TutorialSystem {

class TeachingModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

class BubbleGameTutorialSettingModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

class TreasureBoxSettingModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

// The tutorial's drawer settings: the lamps its scripted rounds light and their content selector (named
// apart from the slot game's own drawer module).
class TutorialDrawerSettingModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::TutorialSystem
