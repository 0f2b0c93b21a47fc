#pragma once
// The rewarded ads' settings: the ad networks' ids and the ads allowed per six-hour period, read from the
// app's "/Ads/AdsSetting.json", and the switch that lifts every limit.
#include <string>

#include "engine/container/deps.h"

namespace GameLogic::AdsSystem {

// The ids the two networks know the game by.
struct AdsNetworkSetting {
  std::string googleAdUnitId;      // the game's own rewarded unit
  std::string googleTestAdUnitId;  // the network's public test unit, used while the server turns ads off
  std::string vungleAppId;
  std::string vunglePlacementId;
};
ENGINE_DI_FACTORY_DECL(AdsNetworkSetting)

struct HourWatchAdsSetting {
  int HourWatchAdsTimes = 5;
};
ENGINE_DI_FACTORY_DECL(HourWatchAdsSetting)

// Lifts the cooldown and the counts. A debug build option only (CATGAME_UNLIMITED_ADS); never read from a
// file or the server.
struct UnLimitWatchAdsSetting {
#ifdef CATGAME_UNLIMITED_ADS
  bool isUnLimit_ = true;
#else
  bool isUnLimit_ = false;
#endif
  bool IsUnLimit() const { return isUnLimit_; }
};
ENGINE_DI_FACTORY_DECL(UnLimitWatchAdsSetting)

// Developer builds only: key A draws a prize without an ad. Off unless the settings file turns it on.
struct AdsDeveloperSetting {
  bool drawPrizeWithKeyA = false;
};
ENGINE_DI_FACTORY_DECL(AdsDeveloperSetting)

struct AdsSettingFile {
  AdsNetworkSetting network;
  HourWatchAdsSetting hourWatchAds;
  AdsDeveloperSetting developer;
};

// Reads the settings file; a broken file, a missing member or an allowance out of 0..1000 is logged at
// Error (a missing file at Warn) and the defaults (no ids, 5 ads) stand for what could not be read. The
// developer member "DrawPrizeWithKeyA" is optional (false when missing).
AdsSettingFile LoadAdsSettingFile(const std::string& path);

}  // namespace GameLogic::AdsSystem
