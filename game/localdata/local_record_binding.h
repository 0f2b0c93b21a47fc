#pragma once
// One function per feature's record list binds that list's holders and readers. Each is compiled in its
// own file with only its feature's record headers, so no file takes every record's headers and bindings.
#include <set>
#include <typeindex>

namespace Engine::DI {
class Kernel;
}

namespace GameFramework {

// The container the records go into, and the records (holder interface, or the holder class where it has
// none) another module of the scene binds instead.
struct LocalRecordBinding {
  Engine::DI::Kernel& kernel;
  const std::set<std::type_index>& leftOut;
};

// In the order of the lists in GameLocalRecords.
void BindFrameworkLocalRecords(const LocalRecordBinding& binding);
void BindNetworkLocalRecords(const LocalRecordBinding& binding);
void BindPetSlotLocalRecords(const LocalRecordBinding& binding);
void BindFacilityLocalRecords(const LocalRecordBinding& binding);
void BindBubbleLocalRecords(const LocalRecordBinding& binding);
void BindApparelLocalRecords(const LocalRecordBinding& binding);
void BindRewardLocalRecords(const LocalRecordBinding& binding);
void BindShopLocalRecords(const LocalRecordBinding& binding);
void BindAchievementLocalRecords(const LocalRecordBinding& binding);
// The second half of the achievement list, in its own file; BindAchievementLocalRecords calls it.
void BindAchievementProgressLocalRecords(const LocalRecordBinding& binding);
void BindAdsLocalRecords(const LocalRecordBinding& binding);

}  // namespace GameFramework
