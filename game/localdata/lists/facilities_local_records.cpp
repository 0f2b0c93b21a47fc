/*
 * Binds the records of FacilityLocalRecords in list order, except those another module binds
 * itself.
 */
#include "facilities/facilities_record_list.h"
#include "game/localdata/local_record_binding_templates.h"

namespace GameFramework {

void BindFacilityLocalRecords(const LocalRecordBinding& binding) {
  LocalRecordDetail::BindRecords(binding, GameLogic::FacilitySystem::FacilityLocalRecords{});
}

}  // namespace GameFramework
