/*
 * Fills the container for the rewarded ads in three separate modules. The settings module reads
 * the file and binds its parts as constants, which other classes then take by injection. The
 * system module binds the views, the flow, the wheel, the ad units and the request step, nearly
 * all as singletons because they pass state to each other through shared instances. The feed-room
 * module binds only the counter's holder and readers, so it can be loaded without the rest.
 */
#include "ads/ads_system_module.h"

#include <memory>

#include "ads/addition_number_effect_handler.h"
#include "ads/ads_initializers.h"
#include "ads/ads_queue_commands.h"
#include "ads/ads_settings.h"
#include "ads/ads_system_procedure.h"
#include "ads/ads_ui_debug_presenter.h"
#include "ads/ads_ui_presenter.h"
#include "ads/ads_ui_setter.h"
#include "ads/definitions/ads_prize_wheel_loader.h"
#include "ads/localdata/ads_records.h"
#include "ads/prizewheel/ads_prize_wheel_handler.h"
#include "ads/units/editor_play_ads_unit.h"
#include "ads/units/google_mob_play_ads_unit.h"
#include "ads/units/vungle_play_ads_unit.h"
#include "ads/views/ads_prize_wheel_view.h"
#include "ads/views/ads_ui_view.h"
#include "ads/watch_ads_recorder.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "framework/audio/audio_players.h"
#include "framework/templates/template_binding.h"
#include "ui/debug/ui_debug_view.h"
#include "ui/tips/give_sound_player.h"

namespace GameLogic::AdsSystem {

void AdsSettingModule::Load() {
  // The file is read once per load of this module; the constants below are copies of its parts and
  // do not follow later changes to the file.
  const AdsSettingFile file =
      LoadAdsSettingFile(GetRuntime().GetDevice().AssetPath() + "/Ads/AdsSetting.json");
  kernel_->Bind<AdsNetworkSetting>().ToConstant(std::make_shared<AdsNetworkSetting>(file.network));
  kernel_->Bind<HourWatchAdsSetting>().ToConstant(std::make_shared<HourWatchAdsSetting>(file.hourWatchAds));
  // Built from its default, not from the file, so only the build option decides it.
  kernel_->Bind<UnLimitWatchAdsSetting>().ToConstant(std::make_shared<UnLimitWatchAdsSetting>());
  kernel_->Bind<AdsDeveloperSetting>().ToConstant(std::make_shared<AdsDeveloperSetting>(file.developer));
}

void AdsSystemModule::Load() {
  auto& k = *kernel_;
  k.Bind<AdsSystemProcedure>().ToSelf().InSingletonScope();
  // The ad window and the wheel, placed by the pet room's canvas builder and driven through their interfaces.
  const Engine::ObjectTemplate window = AdsUIViewTemplate();
  // The interface and the class are separate keys, so each needs its own scope and sound
  // activation; both are given the same template value. The wheel below follows the same pattern.
  ToSameTemplate(k.Bind<IAdsUIView>(), window)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<IAdsUIView>);
  ToSameTemplate(k.Bind<AdsUIView>(), window)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<AdsUIView>);
  const Engine::ObjectTemplate wheel = AdsPrizeWheelViewTemplate();
  ToSameTemplate(k.Bind<IAdsPrizeWheelView>(), wheel)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<IAdsPrizeWheelView>);
  ToSameTemplate(k.Bind<AdsPrizeWheelView>(), wheel)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<AdsPrizeWheelView>);
  // The button, the window and the flow.
  k.Bind<AdsUIPresenter>().ToSelf().InSingletonScope();
  k.Bind<AdsUIHandler>().ToSelf().InSingletonScope();
  k.Bind<AdsUISetter>().ToSelf().InSingletonScope();
  k.Bind<AdsUIInitializer>().ToSelf().InSingletonScope();
  // Must be one instance: the procedure ticks it each frame, and a stop flag set on another
  // instance would not hold this one back.
  k.Bind<AdsUIButtonTimer>().ToSelf().InSingletonScope();
  // The wheel.
  k.Bind<AdsPrizeWheelPresenter>().ToSelf().InSingletonScope();
  k.Bind<AdsPrizeWheelAwardTable>().ToSelf().InSingletonScope();
  k.Bind<AdsPrizeWheelHandler>().ToSelf().InSingletonScope();
  k.Bind<AdsPrizeWheelCoinHandler>().ToSelf().InSingletonScope();
  k.Bind<AdsPrizeWheelDiamondHandler>().ToSelf().InSingletonScope();
  k.Bind<AdsPrizeWheelItemHandler>().ToSelf().InSingletonScope();
  // The units and the network rotation.
  k.Bind<EditorPlayAdsUnit>().ToSelf().InSingletonScope();
  k.Bind<GoogleMobPlayAdsUnit>().ToSelf().InSingletonScope();
  k.Bind<VunglePlayAdsUnit>().ToSelf().InSingletonScope();
  k.Bind<GoogleAdUnitIdFinder>().ToSelf().InSingletonScope();
  // Keeps the place in the rotation (current entry and ads left in it), so a second instance would
  // count from its own start.
  k.Bind<AdsPlatformSwitcher>().ToSelf().InSingletonScope();
  k.Bind<WatchAdsRecorder>().ToSelf().InSingletonScope();
  k.Bind<GetAdSettingQueueCommand>().ToSelf().InSingletonScope();
  // The queue command writes this holder and the platform switcher reads it. With an instance for
  // each, the switcher would see 0 for both networks.
  k.Bind<GetAdSettingProtocolHolder>().ToSelf().InSingletonScope();
  // The shared count-up, which other panels play too.
  k.Bind<AdditionNumberEffectHandler>().ToSelf().InSingletonScope();
  // The ad debug panel: its own instance of the debug view, for the ads' marker only.
  ToTemplate(k.Bind<GameUI::UIDebugView>(), GameUI::UIDebugViewTemplate())
      .InSingletonScope()
      .WhenTargetHas<Logging::AdsUIDebugView>();
  // Its constructor asks for the debug view under the Logging::AdsUIDebugView tag, which is what
  // the condition on the binding above matches.
  k.Bind<AdsUIDebugPresenter>().ToSelf().InSingletonScope();
}

// The definition-table load takes the holder by its interface, then calls SetUp and Load on it, so
// these bindings must be in place before that step runs.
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
