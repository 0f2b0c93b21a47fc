#pragma once
// The facilities feature's per-player records and their places in the reader switch's client column.
#include "facilities/localdata/facility_hint_records.h"
#include "framework/lists/type_list.h"
#include "framework/localdata/record_list.h"

namespace GameLogic::FacilitySystem {

using GameFramework::LocalRecord;
using GameFramework::ReaderColumn;

using FacilityLocalRecords = GameFramework::TypeList<
    LocalRecord<ReaderColumn::ClientData, 3, INewFacilityAreaHintLocalTxtHolder,
                NewFacilityAreaHintLocalTxtHolder, INewFacilityAreaHintLocalTxtReader,
                NewFacilityAreaHintLocalTxtReader, NewFacilityAreaHintLocalTempReader>,
    LocalRecord<ReaderColumn::ClientData, 9, INewFacilityHintLocalTxtHolder, NewFacilityHintLocalTxtHolder,
                INewFacilityHintLocalTxtReader, NewFacilityHintLocalTxtReader,
                NewFacilityHintLocalTempReader>>;

}  // namespace GameLogic::FacilitySystem
