#pragma once
// The ring's scene modules: the converters, and the lamp layers with their light counters and tuning.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"
#include "slotgame/lamps/lamp_settings.h"

namespace GameLogic::LittlePirrinGame {

class ConverterModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

class LampModule : public GameFramework::SceneModule {
 public:
  LampModule();
  void Load() override;

  // What the scene sets on the module.
  void SetLampBaseRatioSetting(const LampBaseRatioSetting& setting) { lampBaseRatioSetting_ = setting; }
  void SetWheelLampPerformanceSetting(const WheelLampPerformanceSetting& setting) {
    wheelLampPerformanceSetting_ = setting;
  }

 private:
  Engine::ObjectTemplate darkLampView_;
  Engine::ObjectTemplate brightLampView_;
  LampBaseRatioSetting lampBaseRatioSetting_;
  WheelLampPerformanceSetting wheelLampPerformanceSetting_;
};

}  // namespace GameLogic::LittlePirrinGame
