#pragma once
// Which network played the last ad, so that the prize's grant tells the server where it came from.
#include "ads/units/play_ads_unit.h"
#include "engine/container/deps.h"

namespace GameLogic::AdsSystem {

class WatchAdsRecorder {
 public:
  void PlayAdsType(SelectAdType type) { selectAdType_ = type; }
  // The grant's action id: 21 after network B, 20 after network A, 0 after the editor's simulation.
  int GetAddActionId() const {
    switch (selectAdType_) {
      case SelectAdType::Vungle:
        return 21;
      case SelectAdType::Google:
        return 20;
      default:
        return 0;
    }
  }

 private:
  SelectAdType selectAdType_ = SelectAdType::Editor;
};
ENGINE_DI_FACTORY_DECL(WatchAdsRecorder)

}  // namespace GameLogic::AdsSystem
