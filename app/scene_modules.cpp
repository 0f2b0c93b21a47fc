#include "app/scene_modules.h"

#include "achievements/add_quest_intimacy_queue_command.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/http/http_client.h"
#include "engine/ui/selectables.h"
#include "facilities/area_unlock_initializer.h"
#include "framework/application_folders.h"
#include "framework/bases/views.h"
#include "framework/call_recorder.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/timer/time_event.h"
#include "game/procedures/login_procedure.h"
#include "network/analytics/analytics_bindings.h"
#include "network/login/game_version_getter.h"
#include "network/login/load_scene_handler.h"
#include "network/login/login_presenter.h"
#include "network/login/login_scene_facade.h"
#include "petroom/pet_room_model.h"
#include "petslots/select_pet_content.h"
#include "rewards/add_pass_exp_queue_command.h"
#include "ui/backkey/escape_observers.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/network/network_panel_view.h"
#include "ui/widgets/count_models.h"

namespace CatGame {

void PlatformModule::Load() {
  auto folders = std::make_shared<GameFramework::ApplicationFolders>();
  folders->persistentDataPath = GetRuntime().GetDevice().PersistentDataPath();
  folders->assetPath = GetRuntime().GetDevice().AssetPath();
  kernel_->Bind<GameFramework::ApplicationFolders>().ToConstant(folders);
  kernel_->Bind<Engine::IHttpTransport>().ToConstant(transport_);
  transport_.reset();  // the container holds it for as long as the scene's services live
  kernel_->Bind<Engine::Console>().ToConstant(Engine::DI::NonOwning(&GetRuntime().GetConsole()));
  kernel_->Bind<Engine::Device>().ToConstant(Engine::DI::NonOwning(&GetRuntime().GetDevice()));
}

void PendingServicesModule::Load() {
  recorder_ = std::make_shared<GameFramework::CallRecorder>();
  kernel_->Bind<GameFramework::CallRecorder>().ToConstant(recorder_);
  kernel_->Bind<GameUI::NetworkConnectionPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<GameFramework::Timer::EventInvoker>().ToSelf();
  ToTemplate(kernel_->Bind<GameUI::IPetRoomBlock>(), GameUI::PetRoomBlockTemplate()).InSingletonScope();
  kernel_->Bind<GameLogic::FacilitySystem::IAreaUnLockInitializer>()
      .To<GameLogic::FacilitySystem::AreaUnLockInitializer>()
      .InSingletonScope();
  kernel_->Bind<GameLogic::PetSlotSystem::ISelectPetContent>()
      .To<GameLogic::PetSlotSystem::SelectPetContent>()
      .InSingletonScope();
  kernel_->Bind<GameLogic::ApparelSystem::IPetApparelInfoTempHolder>()
      .To<GameLogic::ApparelSystem::PetApparelInfoTempHolder>()
      .InSingletonScope();
  kernel_->Bind<GameLogic::PetRoomSystem::IPetRoomModel>()
      .To<GameLogic::PetRoomSystem::PetRoomModel>()
      .InSingletonScope();
  kernel_->Bind<GameNetwork::IGameVersionGetter>().To<GameNetwork::GameVersionGetter>().InSingletonScope();
  kernel_->Bind<GameLogic::RewardSystem::IAddPassEXPQueueCommand>()
      .To<GameLogic::RewardSystem::AddPassEXPQueueCommand>();
  kernel_->Bind<GameLogic::AchievementSystem::IAddQuestIntimacyQueueCommand>()
      .To<GameLogic::AchievementSystem::AddQuestIntimacyQueueCommand>();
}

void PendingServicesModule::LateUpdate() {
  if (recorder_) recorder_->Clear();
}

void PendingLoginModule::Load() {
  kernel_->Bind<GameFramework::LoginProcedure>().ToSelf().InSingletonScope();
  kernel_->Bind<GameNetwork::LoginSceneFacade>().ToSelf().InSingletonScope();
  kernel_->Bind<GameNetwork::LoadSceneHandler>().ToSelf().InSingletonScope();
  GameNetwork::BindLoginSceneAnalytics(*kernel_);
}

void PendingLoadingModule::Load() {
  auto& kernel = *kernel_;
  // Loading bar.
  kernel.Bind<GameUI::LoadingBarPresenter>().ToSelf().InSingletonScope();
  kernel.Bind<GameUI::ProgressModel>().ToSelf().InSingletonScope();
  // Server connection steps the loading runs and their holders.
  kernel.Bind<GameNetwork::DeviceIDParser>().ToSelf().InSingletonScope();
  kernel.Bind<GameLogic::IAPSystem::IGetPlayerItemCountProtocolHolder>()
      .To<GameLogic::IAPSystem::GetPlayerItemCountProtocolHolder>()
      .InSingletonScope();
  kernel.Bind<GameLogic::AchievementSystem::BubbleGameAchievementProtocolHolder>()
      .ToSelf()
      .InSingletonScope();
  kernel.Bind<GameNetwork::GetServerTimeQueueCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::UpdateCurrencyDisplayQueueCommand>().ToSelf();
  kernel.Bind<GameNetwork::GetAccountInfoQueueCommand>().ToSelf();
  kernel.Bind<GameNetwork::GetPlayerItemCountQueueCommand>().ToSelf();
  kernel.Bind<GameNetwork::GetPetInteractiveCountRecordQueueCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetStoreInfoPersistentDataCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetItemDescriptionPersistentDataCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetLoginAwardTablePersistentDataCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetSceneObjectDefineTablePersistentDataCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetStoreGiftPackInfoPersistentDataCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetSeasonPassDefinePersistentDataCommand>().ToSelf().InSingletonScope();
  // Login (the login scene's objects the main scene ends).
  kernel.Bind<GameNetwork::PlayLoginAudioTool>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::RecordLoginChangeAccountTool>().ToSelf().InSingletonScope();
  // Settings panel.
  kernel.Bind<GameUI::SettingUIPresenter>().ToSelf().InSingletonScope();
  kernel.Bind<GameUI::SettingUIFacade>().ToSelf().InSingletonScope();
  // Back key.
  kernel.Bind<GameUI::TutorialEscapeObserver>().ToSelf().InSingletonScope();
  // Pet room.
  {
    using namespace GameLogic::PetRoomSystem;
    kernel.Bind<GetPlayerPetListProtocolHolder>().ToSelf().InSingletonScope();
    kernel.Bind<GetPetRoomInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<GetServerInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<GetPlayerPetListQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<GetPlayerOwnedBGObjectInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<PetInformationInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<PetRoomInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<PetIntimacyInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<PlayerOwnedBgObjectInfoInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<PetStatusInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<ActivityButtonFacade>().ToSelf().InSingletonScope();
    kernel.Bind<PetRoomStateMachine>().ToSelf().InSingletonScope();
    kernel.Bind<CompositePetViewContainer>().ToSelf().InSingletonScope();
  }
  // Pet slots.
  {
    using namespace GameLogic::PetSlotSystem;
    kernel.Bind<GetPetSlotStatusQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<GetPinBallGameRecordQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<PetSlotAmountRegulatorQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<LockPetSlotFacade>().ToSelf().InSingletonScope();
    kernel.Bind<PetAwardCreditStatusInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<PetAwardCreditEventRegulator>().ToSelf().InSingletonScope();
    kernel.Bind<SelectPetFacade>().ToSelf().InSingletonScope();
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
    kernel.Bind<AnnouncementFacade>().ToSelf().InSingletonScope();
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
  // Currency displays.
  {
    using GameLogic::LittlePirrinGame::GameCurrencyPresenter;
    kernel.Bind<GameLogic::LittlePirrinGame::GameCurrencyDisplayer>().ToSelf().InSingletonScope();
    kernel.Bind<GameNetwork::GameCurrencyNumberWriter>().ToSelf();
    kernel.Bind<GameCurrencyPresenter>().ToSelf().WhenTargetHas<GameUI::CoinTreasureTag>().InSingletonScope();
    kernel.Bind<GameCurrencyPresenter>()
        .ToSelf()
        .WhenTargetHas<GameUI::DiamondTreasureTag>()
        .InSingletonScope();
    kernel.Bind<GameCurrencyPresenter>().ToSelf().WhenTargetHas<GameUI::YarnTreasureTag>().InSingletonScope();
    kernel.Bind<GameCurrencyPresenter>()
        .ToSelf()
        .WhenTargetHas<GameUI::SilverVineTreasureTag>()
        .InSingletonScope();
  }
  // Tutorial.
  kernel.Bind<GameLogic::TutorialSystem::TutorialProgressChecker>().ToSelf().InSingletonScope();
  kernel.Bind<GameLogic::TutorialSystem::TutorialChecker>().ToSelf().InSingletonScope();
  kernel.Bind<GameLogic::TutorialSystem::TutorialProgressRecorder>().ToSelf().InSingletonScope();
}

}  // namespace CatGame
