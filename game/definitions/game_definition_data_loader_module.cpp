#include "game/definitions/game_definition_data_loader_module.h"

#include "framework/files/csv_table_loader.h"
#include "framework/localization/localization_text_handler.h"
#include "game/definitions/game_definition_loader.h"
#include "network/weblinks/web_address_table.h"

namespace GameFramework {

void GameDefinitionDataLoaderModule::Load() {
  auto& kernel = *kernel_;
  kernel.Bind<GameDefinitionLoader>().ToSelf().InSingletonScope();
  // Stand-in parts; the owning features bind the real ones.
  namespace Ads = GameLogic::AdsSystem;
  kernel.Bind<StandInLoadRecorder>().ToSelf().InSingletonScope();
  kernel.Bind<Ads::IFeedRoomWatchAdRemainCountsLocalTxtHolder>()
      .To<Ads::FeedRoomWatchAdRemainCountsLocalTxtHolder>()
      .InSingletonScope();
  kernel.Bind<Ads::IFeedRoomWatchAdRemainCountsLocalTxtReader>()
      .To<Ads::FeedRoomWatchAdRemainCountsLocalTxtReader>()
      .InSingletonScope();
  kernel.Bind<Ads::FeedRoomWatchAdRemainCountsLocalTempReader>().ToSelf().InSingletonScope();
}

}  // namespace GameFramework
