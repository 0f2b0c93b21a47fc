/*
 * Registers the object that loads the definition tables, along with the table loaders its
 * constructor takes. The main loader, the web address table, the load recorder and the feed room
 * text parts are singletons, while the loaders for single tables are bound without a scope.
 * GameDefinitionLoader also takes a LocalizationTextHandler and ApplicationFolders, which get no
 * binding in this module.
 */
#include "framework/definitions/game_definition_data_loader_module.h"

#include "framework/definitions/game_definition_loader.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localization/localization_text_handler.h"
#include "network/weblinks/web_address_table.h"

namespace GameFramework {

void GameDefinitionDataLoaderModule::Load() {
  auto& kernel = *kernel_;
  kernel.Bind<GameDefinitionLoader>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::WebAddressLoader>().ToSelf();
  kernel.Bind<GameNetwork::WebAddressTable>().ToSelf().InSingletonScope();
  // Stand-in parts; the owning features bind the real ones.
  kernel.Bind<StandInLoadRecorder>().ToSelf().InSingletonScope();
  // Bound by interface because GameDefinitionLoader asks for the interface, so another holder
  // class can be put here without touching the loader.
  kernel.Bind<IFeedRoomWatchAdRemainCountsLocalTxtHolder>()
      .To<FeedRoomWatchAdRemainCountsLocalTxtHolder>()
      .InSingletonScope();
  kernel.Bind<IFeedRoomWatchAdRemainCountsLocalTxtReader>().To<FeedRoomWatchAdRemainCountsLocalTxtReader>().InSingletonScope();
  kernel.Bind<FeedRoomWatchAdRemainCountsLocalTempReader>().ToSelf().InSingletonScope();
  // From here down, each line binds a loader that appears in GameDefinitionLoader's Inject list.
  // The order of these lines does not decide the order of loading, which is set by
  // GameDefinitionLoader::SetUp. A new table needs a binding here as well as an Inject entry, a
  // constructor parameter, a field and a Load call.
  kernel.Bind<PetInfoTableLoader>().ToSelf();
  kernel.Bind<PetLevelUpgradeSettingLoader>().ToSelf();
  kernel.Bind<EmotionDefinitionLoader>().ToSelf();
  kernel.Bind<PetRoomLevelLoader>().ToSelf();
  kernel.Bind<PetRoomSettingLoader>().ToSelf();
  kernel.Bind<FacilitySettingLoader>().ToSelf();
  kernel.Bind<MileStoneSettingLoader>().ToSelf();
  kernel.Bind<StoreDefinitionLoader>().ToSelf();
  kernel.Bind<TreasureBoxDefinitionLoader>().ToSelf();
  kernel.Bind<TreasureBoxLevelLoader>().ToSelf();
  kernel.Bind<ApparelDefinitionLoader>().ToSelf();
  kernel.Bind<ApparelRoomSettingLoader>().ToSelf();
  kernel.Bind<GoldSettingLoader>().ToSelf();
  kernel.Bind<FruitSettingLoader>().ToSelf();
  kernel.Bind<BarProbabilityLoader>().ToSelf();
  kernel.Bind<ItemSettingLoader>().ToSelf();
  kernel.Bind<ApparelBoxProbabilityLoader>().ToSelf();
  kernel.Bind<PetUpgradeLevelAwardLoader>().ToSelf();
  kernel.Bind<StoreBoxProbabilityLoader>().ToSelf();
  kernel.Bind<AdditionalProbabilityLoader>().ToSelf();
  kernel.Bind<NormalProbabilityLoader>().ToSelf();
  kernel.Bind<TrainSettingLoader>().ToSelf();
  kernel.Bind<PetAwardCreditLoader>().ToSelf();
  kernel.Bind<StoreIAPProductLoader>().ToSelf();
  kernel.Bind<AchievementCsvLoader>().ToSelf();
  kernel.Bind<GainBackgroundObjectLoader>().ToSelf();
  kernel.Bind<AdsPrizeWheelLoader>().ToSelf();
  kernel.Bind<StackCoinSpriteSettingLoader>().ToSelf();
  kernel.Bind<StackDiamondSpriteSettingLoader>().ToSelf();
  kernel.Bind<OutfitDefinitionLoader>().ToSelf();
  kernel.Bind<PetConversationLoader>().ToSelf();
  kernel.Bind<PetConversationIntervalLoader>().ToSelf();
  kernel.Bind<PetConversationIntimacyLoader>().ToSelf();
  kernel.Bind<ConversationDiminishingLoader>().ToSelf();
  kernel.Bind<UnlockPetSlotLoader>().ToSelf();
}

}  // namespace GameFramework
