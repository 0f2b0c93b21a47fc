/*
 * Binds the records of AdsLocalRecords in list order, skipping those in leftOut.
 */
#include "ads/ads_record_list.h"
#include "game/localdata/local_record_binding_templates.h"

namespace GameFramework {

void BindAdsLocalRecords(const LocalRecordBinding& binding) {
  LocalRecordDetail::BindRecords(binding, GameLogic::AdsSystem::AdsLocalRecords{});
}

}  // namespace GameFramework
