#pragma once
// The ad prize wheel's table and, after every table, the feed-room ad counter: the steps of the main scene's
// definition-table load they take.
#include "ads/definitions/ads_prize_wheel_loader.h"
#include "ads/localdata/ads_records.h"
#include "framework/definitions/table_list.h"
#include "framework/lists/type_list.h"

namespace GameLogic::AdsSystem {

// Step 40: the per-player feed-room ad counter, set up and loaded once the tables are in.
struct FeedRoomWatchAdRemainCountsTable {
  static constexpr int kPosition = 40;
  static constexpr int kSteps = 1;
  using Loader = IFeedRoomWatchAdRemainCountsLocalTxtHolder;
  static void Run(Loader& holder, const GameFramework::ApplicationFolders&) {
    holder.SetUp();
    holder.Load();
  }
};

using AdsDefinitionTables = GameFramework::TypeList<
    GameFramework::LoadTable<39, AdsPrizeWheelLoader, "/Ads/AdsPrizeAwardProbability.csv">,
    FeedRoomWatchAdRemainCountsTable>;

}  // namespace GameLogic::AdsSystem
