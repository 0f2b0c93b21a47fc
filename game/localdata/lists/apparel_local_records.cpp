/*
 * Binds the records of ApparelLocalRecords in list order, except those left to another module.
 */
#include "apparel/apparel_record_list.h"
#include "game/localdata/local_record_binding_templates.h"

namespace GameFramework {

void BindApparelLocalRecords(const LocalRecordBinding& binding) {
  LocalRecordDetail::BindRecords(binding, GameLogic::ApparelSystem::ApparelLocalRecords{});
}

}  // namespace GameFramework
