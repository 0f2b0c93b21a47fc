/*
 * Binds the records of RewardLocalRecords in list order, without those in leftOut.
 */
#include "game/localdata/local_record_binding_templates.h"
#include "rewards/rewards_record_list.h"

namespace GameFramework {

void BindRewardLocalRecords(const LocalRecordBinding& binding) {
  LocalRecordDetail::BindRecords(binding, GameLogic::RewardSystem::RewardLocalRecords{});
}

}  // namespace GameFramework
