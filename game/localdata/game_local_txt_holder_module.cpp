#include "game/localdata/game_local_txt_holder_module.h"

#include "ads/localdata/ads_records.h"
#include "framework/definitions/stand_in_loaders.h"
#include "game/localdata/local_record_binding.h"

namespace GameFramework {

void GameLocalTxtHolderModule::Load() {
  // Each feature's records, in the order of GameLocalRecords.
  const LocalRecordBinding binding{*kernel_, leftOut_};
  BindFrameworkLocalRecords(binding);
  BindNetworkLocalRecords(binding);
  BindPetSlotLocalRecords(binding);
  BindFacilityLocalRecords(binding);
  BindBubbleLocalRecords(binding);
  BindApparelLocalRecords(binding);
  BindRewardLocalRecords(binding);
  BindShopLocalRecords(binding);
  BindAchievementLocalRecords(binding);
  BindAdsLocalRecords(binding);
  // The feed-room counter's stand-in holder notes its calls (where the definition loader's module binds
  // the counter, it binds the note-taker too).
  if (leftOut_.count(typeid(GameLogic::AdsSystem::IFeedRoomWatchAdRemainCountsLocalTxtHolder)) == 0) {
    kernel_->Bind<StandInLoadRecorder>().ToSelf().InSingletonScope();
  }
}

}  // namespace GameFramework
