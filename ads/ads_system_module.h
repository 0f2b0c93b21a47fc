#pragma once
// The rewarded ads' modules: the settings (both scenes, since the records read them), the feature's classes
// (main scene) and the feed-room ad counter (where the definition tables load).
#include "framework/kernel/scene_module.h"

namespace GameLogic::AdsSystem {

// The ad settings from the app's "/Ads/AdsSetting.json" and the no-limits switch, as constants.
class AdsSettingModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

class AdsSystemModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

class FeedRoomWatchAdModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::AdsSystem
