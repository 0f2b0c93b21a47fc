#include "petslots/petslots_record_list.h"
#include "game/localdata/local_record_binding_templates.h"

namespace GameFramework {

void BindPetSlotLocalRecords(const LocalRecordBinding& binding) {
  LocalRecordDetail::BindRecords(binding, GameLogic::PetSlotSystem::PetSlotLocalRecords{});
}

}  // namespace GameFramework
