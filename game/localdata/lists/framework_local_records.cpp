/*
 * Binds the records of FrameworkLocalRecords, the list that GameLocalTxtHolderModule takes first,
 * minus those in leftOut.
 */
#include "framework/framework_record_list.h"
#include "framework/localdata/audio_mute_records.h"
#include "game/localdata/local_record_binding_templates.h"

namespace GameFramework {

void BindFrameworkLocalRecords(const LocalRecordBinding& binding) {
  LocalRecordDetail::BindRecords(binding, FrameworkLocalRecords{});
}

}  // namespace GameFramework
