#pragma once
// The rewards feature's per-player records and their places in the reader switch's client column.
#include "framework/lists/type_list.h"
#include "framework/localdata/record_list.h"
#include "rewards/localdata/reward_records.h"

namespace GameLogic::RewardSystem {

using GameFramework::LocalRecord;
using GameFramework::ReaderColumn;

using RewardLocalRecords = GameFramework::TypeList<
    LocalRecord<ReaderColumn::ClientData, 6, IAnnouncementAwardLocalTxtHolder,
                AnnouncementAwardLocalTxtHolder, IAnnouncementAwardLocalTxtReader,
                AnnouncementAwardLocalTxtReader, AnnouncementAwardLocalTempReader>,
    LocalRecord<ReaderColumn::ClientData, 13, INewDateLocalTxtHolder, NewDateLocalTxtHolder,
                INewDateLocalTxtReader, NewDateLocalTxtReader, NewDateLocalTempReader>,
    LocalRecord<ReaderColumn::ClientData, 14, INewHourLocalTxtHolder, NewHourLocalTxtHolder,
                INewHourLocalTxtReader, NewHourLocalTxtReader, NewHourLocalTempReader>>;

}  // namespace GameLogic::RewardSystem
