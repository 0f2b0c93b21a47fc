#pragma once
// The apparel feature's per-player records and their places in the reader switch's client column.
#include "apparel/localdata/apparel_records.h"
#include "framework/lists/type_list.h"
#include "framework/localdata/record_list.h"

namespace GameLogic::ApparelSystem {

using GameFramework::LocalRecord;
using GameFramework::ReaderColumn;

using ApparelLocalRecords = GameFramework::TypeList<
    LocalRecord<ReaderColumn::ClientData, 1, INewApparelHintLocalTxtHolder, NewApparelHintLocalTxtHolder,
                INewApparelHintLocalTxtReader, NewApparelHintLocalTxtReader, NewApparelHintLocalTempReader>,
    LocalRecord<ReaderColumn::ClientData, 20, DailyScreenShotAwardLocalTxtHolder,
                DailyScreenShotAwardLocalTxtHolder, IDailyScreenShotAwardLocalTxtReader,
                DailyScreenShotAwardLocalTxtReader, DailyScreenShotAwardLocalTempReader>>;

}  // namespace GameLogic::ApparelSystem
