/*
 * Binds the records of PetSlotLocalRecords, whose holder interfaces must be complete types here
 * because BindRecord applies typeid to them.
 */
#include "game/localdata/local_record_binding_templates.h"
#include "petslots/localdata/pet_award_credit_records.h"
#include "petslots/localdata/pet_slot_records.h"
#include "petslots/petslots_record_list.h"

namespace GameFramework {

void BindPetSlotLocalRecords(const LocalRecordBinding& binding) {
  LocalRecordDetail::BindRecords(binding, GameLogic::PetSlotSystem::PetSlotLocalRecords{});
}

}  // namespace GameFramework
