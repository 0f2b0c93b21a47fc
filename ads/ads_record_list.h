#pragma once
// The rewarded-ads feature's per-player records and their places in the reader switch's client column.
#include "ads/localdata/ads_records.h"
#include "framework/lists/type_list.h"
#include "framework/localdata/record_list.h"

namespace GameLogic::AdsSystem {

using GameFramework::LocalRecord;
using GameFramework::ReaderColumn;

using AdsLocalRecords = GameFramework::TypeList<
    LocalRecord<ReaderColumn::ClientData, 4, IAdsDailyAmountLocalTxtHolder, AdsDailyAmountLocalTxtHolder,
                IAdsDailyAmountLocalTxtReader, AdsDailyAmountLocalTxtReader, AdsDailyAmountLocalTempReader>,
    LocalRecord<ReaderColumn::ClientData, 11, IFeedRoomWatchAdRemainCountsLocalTxtHolder,
                FeedRoomWatchAdRemainCountsLocalTxtHolder, IFeedRoomWatchAdRemainCountsLocalTxtReader,
                FeedRoomWatchAdRemainCountsLocalTxtReader, FeedRoomWatchAdRemainCountsLocalTempReader>,
    LocalRecord<ReaderColumn::ClientData, 12, IAdsUIButtonRestTimeLocalTxtHolder,
                AdsUIButtonRestTimeLocalTxtHolder, IAdsUIButtonRestTimeLocalTxtReader,
                AdsUIButtonRestTimeLocalTxtReader, AdsUIButtonRestTimeLocalTempReader>,
    LocalRecord<ReaderColumn::ClientData, 21, DailyAdMobLocalTxtHolder, DailyAdMobLocalTxtHolder,
                IDailyAdMobLocalTxtReader, DailyAdMobLocalTxtReader, DailyAdMobLocalTempReader>>;

}  // namespace GameLogic::AdsSystem
