/*
 * Binds the local records of the features into one container by passing the same
 * LocalRecordBinding to one function per feature.
 */
#include "game/localdata/game_local_txt_holder_module.h"

#include "game/localdata/local_record_binding.h"

namespace GameFramework {

// Call LeaveOut before Load: each record is checked against leftOut_ as it is bound, so a later
// call has no effect on it.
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
  // Covers the achievement progress records too, which therefore have no call here.
  BindAchievementLocalRecords(binding);
  BindAdsLocalRecords(binding);
}

}  // namespace GameFramework
