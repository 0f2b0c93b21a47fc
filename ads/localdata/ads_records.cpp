#include "ads/localdata/ads_records.h"

#include "engine/container/factory.h"
#include "framework/definitions/stand_in_loaders.h"

namespace GameLogic::AdsSystem {

void FeedRoomWatchAdRemainCountsLocalTxtHolder::SetUp() {
  recorder_->Record({"FeedRoomWatchAdRemainCountsLocalTxtHolder::SetUp", "", 0});
}

void FeedRoomWatchAdRemainCountsLocalTxtHolder::Load() {
  recorder_->Record({"FeedRoomWatchAdRemainCountsLocalTxtHolder::Load", "", 0});
}

ENGINE_DI_FACTORY(AdsDailyAmountLocalTxtHolder)
ENGINE_DI_FACTORY(AdsDailyAmountLocalTxtReader)
ENGINE_DI_FACTORY(AdsDailyAmountLocalTempReader)
ENGINE_DI_FACTORY(FeedRoomWatchAdRemainCountsLocalTxtReader)
ENGINE_DI_FACTORY(FeedRoomWatchAdRemainCountsLocalTempReader)
ENGINE_DI_FACTORY(AdsUIButtonRestTimeLocalTxtHolder)
ENGINE_DI_FACTORY(AdsUIButtonRestTimeLocalTxtReader)
ENGINE_DI_FACTORY(AdsUIButtonRestTimeLocalTempReader)
ENGINE_DI_FACTORY(DailyAdMobLocalTxtHolder)
ENGINE_DI_FACTORY(DailyAdMobLocalTxtReader)
ENGINE_DI_FACTORY(DailyAdMobLocalTempReader)

ENGINE_DI_FACTORY(FeedRoomWatchAdRemainCountsLocalTxtHolder)

}  // namespace GameLogic::AdsSystem
