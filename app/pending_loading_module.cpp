#include "achievements/achievement_initializers.h"
#include "achievements/achievement_queue_commands.h"
#include "achievements/bubble_game_achievement_protocol_holder.h"
#include "ads/ads_initializers.h"
#include "ads/ads_queue_commands.h"
#include "app/scene_modules.h"
#include "apparel/apparel_initializers.h"
#include "facilities/background_bag.h"
#include "facilities/facility_initializers.h"
#include "facilities/facility_queue_commands.h"
#include "network/login/device_id_parser.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/persistent_data_steps.h"
#include "network/serverdata/server_clock.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_queue_commands.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petslots/gateway/pin_ball_game_record.h"
#include "petslots/unlocking/lock_pet_slot_facade.h"
#include "petslots/unlocking/unlock_pet_slot_performer.h"
#include "rewards/reward_initializers.h"
#include "rewards/reward_queue_commands.h"
#include "shop/get_player_item_count_protocol_holder.h"
#include "shop/shop_initializers.h"
#include "shop/shop_queue_commands.h"
#include "tutorial/tutorial_services.h"
#include "ui/widgets/count_models.h"
#include "ui/widgets/loading_bar.h"

namespace CatGame {

void PendingLoadingModule::Load() {
  auto& kernel = *kernel_;
  // Loading bar.
  kernel.Bind<GameUI::LoadingBarPresenter>().ToSelf().InSingletonScope();
  kernel.Bind<GameUI::ProgressModel>()
      .ToSelf()
      .WhenTargetHas<GameUI::LoadingBarModelTag>()
      .InSingletonScope();
  // Server connection steps the loading runs and their holders.
  kernel.Bind<GameNetwork::DeviceIDParser>().ToSelf().InSingletonScope();
  kernel.Bind<GameLogic::IAPSystem::IGetPlayerItemCountProtocolHolder>()
      .To<GameLogic::IAPSystem::GetPlayerItemCountProtocolHolder>()
      .InSingletonScope();
  kernel.Bind<GameLogic::AchievementSystem::BubbleGameAchievementProtocolHolder>()
      .ToSelf()
      .InSingletonScope();
  kernel.Bind<GameNetwork::GetServerTimeQueueCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetPlayerItemCountQueueCommand>().ToSelf();
  kernel.Bind<GameNetwork::GetPetInteractiveCountRecordQueueCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetStoreInfoPersistentDataCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetItemDescriptionPersistentDataCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetLoginAwardTablePersistentDataCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetSceneObjectDefineTablePersistentDataCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetStoreGiftPackInfoPersistentDataCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetSeasonPassDefinePersistentDataCommand>().ToSelf().InSingletonScope();
  // Pet room.
  {
    using namespace GameLogic::PetRoomSystem;
    kernel.Bind<GetServerInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<GetPlayerOwnedBGObjectInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<PlayerOwnedBgObjectInfoInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<GameLogic::FacilitySystem::BackgroundBagPresenter>().ToSelf().InSingletonScope();
    // Until the room module binds it.
    kernel.Bind<CompositePetViewContainer>().ToSelf().InSingletonScope();
  }
  // Pet slots.
  {
    using namespace GameLogic::PetSlotSystem;
    kernel.Bind<GetPinBallGameRecordQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<ILockPetSlotFacade>().To<LockPetSlotFacade>().InSingletonScope();
    kernel.Bind<UnlockPetSlotPerformer>().ToSelf().InSingletonScope();
    kernel.Bind<PinBallGameRecordProtocolHolder>().ToSelf().InSingletonScope();
  }
  // Facilities.
  {
    using namespace GameLogic::FacilitySystem;
    kernel.Bind<GetPlayerOwnedFacilityInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<GetPlayerAreaSlotInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<PlayerOwnedFacilityInfoInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<GetPlayerAreaSlotInfoInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<NewFacilityAreaHintRecorder>().ToSelf().InSingletonScope();
    kernel.Bind<AreaButtonInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<FacilityStoreSetter>().ToSelf().InSingletonScope();
    kernel.Bind<BackgroundStoreSetter>().ToSelf().InSingletonScope();
    kernel.Bind<FacilityHintViewHandler>().ToSelf().InSingletonScope();
    kernel.Bind<NewFacilityHintHandler>().ToSelf().InSingletonScope();
  }
  // Apparel.
  {
    using namespace GameLogic::ApparelSystem;
    kernel.Bind<PetApparelInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<NewApparelHintRegulator>().ToSelf().InSingletonScope();
    kernel.Bind<NewApparelHintStatusHandler>().ToSelf().InSingletonScope();
    kernel.Bind<ApparelUIFacade>().ToSelf().InSingletonScope();
    kernel.Bind<OpenSelectPetNewApparelHintHandler>().ToSelf().InSingletonScope();
  }
  // Rewards.
  {
    using namespace GameLogic::RewardSystem;
    kernel.Bind<GetPlayerLoginAwardStateQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<GetMilestoneStateQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<GetSeasonPassInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<NewDateTimeCalculator>().ToSelf().InSingletonScope();
    kernel.Bind<MileStoneFacade>().ToSelf().InSingletonScope();
    kernel.Bind<AnnouncementInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<SeasonPassFacade>().ToSelf().InSingletonScope();
  }
  // Shop.
  kernel.Bind<GameLogic::IAPSystem::RecoverPurchasedDisconnectHistoryConditionalTriggerCommand>().ToSelf();
  kernel.Bind<GameLogic::IAPSystem::PlayerItemCountInitializer>().ToSelf().InSingletonScope();
  // Achievements.
  {
    using namespace GameLogic::AchievementSystem;
    kernel.Bind<GetPlayerQuestCommand>().ToSelf().InSingletonScope();
    kernel.Bind<GetQuestIntimacyQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<CheckAchievementStatusCommand>().ToSelf().InSingletonScope();
    kernel.Bind<DailyAchievementRecordFacade>().ToSelf().InSingletonScope();
  }
  // Rewarded ads.
  kernel.Bind<GameLogic::AdsSystem::GetAdSettingQueueCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameLogic::AdsSystem::AdsUIInitializer>().ToSelf().InSingletonScope();
  kernel.Bind<GameLogic::AdsSystem::AdsUIButtonTimer>().ToSelf().InSingletonScope();
  kernel.Bind<GameLogic::AdsSystem::AdsPlatformSwitcher>().ToSelf().InSingletonScope();
  // Tutorial.
  kernel.Bind<GameLogic::TutorialSystem::TutorialProgressChecker>().ToSelf().InSingletonScope();
  kernel.Bind<GameLogic::TutorialSystem::TutorialChecker>().ToSelf().InSingletonScope();
  kernel.Bind<GameLogic::TutorialSystem::TutorialProgressRecorder>().ToSelf().InSingletonScope();
}

}  // namespace CatGame
