#include "ads/localdata/ads_records.h"

namespace GameLogic::AdsSystem {

void FeedRoomWatchAdRemainCountsLocalTxtHolder::SetUp() {
  recorder_->Record({"FeedRoomWatchAdRemainCountsLocalTxtHolder::SetUp", "", 0});
}

void FeedRoomWatchAdRemainCountsLocalTxtHolder::Load() {
  recorder_->Record({"FeedRoomWatchAdRemainCountsLocalTxtHolder::Load", "", 0});
}

}  // namespace GameLogic::AdsSystem
