#include "ads/ads_system_module.h"

#include <memory>

#include "ads/addition_number_effect_handler.h"
#include "ads/ads_initializers.h"
#include "ads/ads_queue_commands.h"
#include "ads/ads_settings.h"
#include "ads/ads_ui_debug_presenter.h"
#include "ads/localdata/ads_records.h"
#include "ads/units/editor_play_ads_unit.h"
#include "ads/units/google_mob_play_ads_unit.h"
#include "ads/units/vungle_play_ads_unit.h"
#include "ads/watch_ads_recorder.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"

namespace GameLogic::AdsSystem {

void AdsSettingModule::Load() {
  const AdsSettingFile file =
      LoadAdsSettingFile(GetRuntime().GetDevice().AssetPath() + "/Ads/AdsSetting.json");
  kernel_->Bind<AdsNetworkSetting>().ToConstant(std::make_shared<AdsNetworkSetting>(file.network));
  kernel_->Bind<HourWatchAdsSetting>().ToConstant(std::make_shared<HourWatchAdsSetting>(file.hourWatchAds));
  kernel_->Bind<UnLimitWatchAdsSetting>().ToConstant(std::make_shared<UnLimitWatchAdsSetting>());
}

void AdsSystemModule::Load() {
  auto& k = *kernel_;
  // The units and the network rotation.
  k.Bind<EditorPlayAdsUnit>().ToSelf().InSingletonScope();
  k.Bind<GoogleMobPlayAdsUnit>().ToSelf().InSingletonScope();
  k.Bind<VunglePlayAdsUnit>().ToSelf().InSingletonScope();
  k.Bind<GoogleAdUnitIdFinder>().ToSelf().InSingletonScope();
  k.Bind<AdsPlatformSwitcher>().ToSelf().InSingletonScope();
  k.Bind<WatchAdsRecorder>().ToSelf().InSingletonScope();
  k.Bind<GetAdSettingQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<GetAdSettingProtocolHolder>().ToSelf().InSingletonScope();
  // The shared count-up, which other panels play too.
  k.Bind<AdditionNumberEffectHandler>().ToSelf().InSingletonScope();
  // The ad debug panel (the UI shell binds its view for the ads' marker).
  k.Bind<AdsUIDebugPresenter>().ToSelf().InSingletonScope();
}

void FeedRoomWatchAdModule::Load() {
  auto& k = *kernel_;
  k.Bind<IFeedRoomWatchAdRemainCountsLocalTxtHolder>()
      .To<FeedRoomWatchAdRemainCountsLocalTxtHolder>()
      .InSingletonScope();
  k.Bind<IFeedRoomWatchAdRemainCountsLocalTxtReader>()
      .To<FeedRoomWatchAdRemainCountsLocalTxtReader>()
      .InSingletonScope();
  k.Bind<FeedRoomWatchAdRemainCountsLocalTempReader>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::AdsSystem
