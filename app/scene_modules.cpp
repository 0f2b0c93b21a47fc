#include "app/scene_modules.h"

#include "achievements/achievement_status.h"
#include "achievements/add_quest_intimacy_queue_command.h"
#include "achievements/consume_treasure_record_handler.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/device/url_opener.h"
#include "engine/http/http_client.h"
#include "engine/services/analytics.h"
#include "engine/services/apple_sign_in.h"
#include "engine/services/facebook_service.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "facilities/area_unlock_initializer.h"
#include "framework/application_folders.h"
#include "framework/bases/views.h"
#include "framework/call_recorder.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/timer/time_event.h"
#include "network/analytics/analytics_bindings.h"
#include "network/login/game_version_getter.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "petroom/pet_room_model.h"
#include "petslots/select_pet_content.h"
#include "rewards/add_pass_exp_queue_command.h"
#include "rewards/analytics/purchase_treasure_box_senders.h"
#include "shop/item_query_tip_view.h"
#include "shop/purchase_check_tip_presenter.h"
#include "shop/purchase_diamond_tip_handler.h"
#include "shop/store_sprite_tags.h"
#include "slotgame/analytics/little_pirrin_game_senders.h"
#include "tutorial/analytics/tutorial_section_senders.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/network/network_panel_view.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/tips/tip_presenters.h"
#include "ui/tips/tip_views.h"
#include "ui/widgets/ui_button_view.h"

namespace CatGame {

namespace {

// The message box until the shop's template lands: its title and its confirm button.
Engine::ObjectTemplate SimpleTipViewTemplate() {
  return Engine::ObjectTemplate("SimpleTipView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<GameUI::SimpleTipView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    view->SetParts(GameUI::CreateUIButton<GameUI::UIButtonView>(object, "confirmBtn_"),
                   object.CreateChild("titleTxt_").AddComponent<Engine::UI::Text>());
  });
}

// A picture list of count named pictures until the shop's lists land.
Engine::ObjectTemplate SpriteListTemplate(const std::string& name, int count) {
  return Engine::ObjectTemplate(name, [name, count](Engine::GameObject& object) {
    std::vector<Engine::Sprite> sprites;
    for (int i = 0; i < count; ++i) sprites.emplace_back(name + std::to_string(i));
    object.AddComponent<GameUI::SpriteWareHouse>()->SetSprites(std::move(sprites));
  });
}

}  // namespace

void PlatformModule::Load() {
  auto folders = std::make_shared<GameFramework::ApplicationFolders>();
  folders->persistentDataPath = GetRuntime().GetDevice().PersistentDataPath();
  folders->assetPath = GetRuntime().GetDevice().AssetPath();
  kernel_->Bind<GameFramework::ApplicationFolders>().ToConstant(folders);
  kernel_->Bind<Engine::IHttpTransport>().ToConstant(transport_);
  transport_.reset();  // the container holds it for as long as the scene's services live
  kernel_->Bind<Engine::Console>().ToConstant(Engine::DI::NonOwning(&GetRuntime().GetConsole()));
  kernel_->Bind<Engine::Device>().ToConstant(Engine::DI::NonOwning(&GetRuntime().GetDevice()));
  kernel_->Bind<Engine::IUrlOpener>().ToConstant(
      Engine::DI::NonOwning<Engine::IUrlOpener>(&GetRuntime().Extension<Engine::UrlOpener>()));
  kernel_->Bind<Engine::IFacebookService>().ToConstant(facebook_);
  kernel_->Bind<Engine::ISignInWithApple>().ToConstant(signInWithApple_);
  facebook_.reset();
  signInWithApple_.reset();
  // A scene made without one (tests of the scenes) records into its own fake.
  if (!analytics_) analytics_ = std::make_shared<Engine::FakeAnalyticsService>();
  kernel_->Bind<Engine::IAnalyticsService>().ToConstant(analytics_);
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

void PendingMainModule::Load() {
  using namespace GameLogic::IAPSystem;
  using GameUI::SpriteWareHouse;
  // Shop: the message box, the buy question, the spending question, the diamond offer, the picture lists.
  ToTemplate(kernel_->Bind<GameUI::ISimpleTipView>(), SimpleTipViewTemplate()).InSingletonScope();
  kernel_->Bind<GameUI::SimpleTipViewPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<GameUI::IItemQueryTipView>(), ItemQueryTipViewTemplate()).InSingletonScope();
  kernel_->Bind<GameUI::ItemQueryTipPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<PurchaseCheckTipPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<PurchaseDiamondTipHandler>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<SpriteWareHouse>(), SpriteListTemplate("StorePaymentSpriteWareHouse", 5))
      .WhenTargetHas<StorePaymentSpriteWareHouse>()
      .InSingletonScope();
  ToTemplate(kernel_->Bind<SpriteWareHouse>(), SpriteListTemplate("StackCoinSpriteWareHouse", 5))
      .WhenTargetHas<StackCoinSpriteWareHouse>()
      .InSingletonScope();
  ToTemplate(kernel_->Bind<SpriteWareHouse>(), SpriteListTemplate("StackDiamondSpriteWareHouse", 5))
      .WhenTargetHas<StackDiamondSpriteWareHouse>()
      .InSingletonScope();
  // Achievements: the spending record and the refresh after a spend.
  kernel_->Bind<GameLogic::AchievementSystem::ConsumeTreasureRecordHandler>().ToSelf().InSingletonScope();
  kernel_->Bind<GameLogic::AchievementSystem::CheckAchievementStatusCommandTrigger>()
      .ToSelf()
      .InSingletonScope();
  kernel_->Bind<GameLogic::AchievementSystem::AchievementStatusChecker>().ToSelf().InSingletonScope();
  // Analytics families of the slot game, rewards, tutorial and ads modules.
  GameLogic::LittlePirrinGame::BindLittlePirrinGameAnalytics(*kernel_);
  GameLogic::RewardSystem::BindPurchaseTreasureBoxAnalytics(*kernel_);
  GameLogic::TutorialSystem::BindTutorialSectionAnalytics(*kernel_);
  GameNetwork::BindAdsAnalytics(*kernel_);
  GameNetwork::BindExitGameAnalytics(*kernel_);
  // Request steps: a new one for each class that takes one.
  kernel_->Bind<GameNetwork::GetAccountInfoQueueCommand>().ToSelf();
  kernel_->Bind<GameNetwork::UpdateCurrencyDisplayQueueCommand>().ToSelf();
  kernel_->Bind<GameNetwork::GameCurrencyNumberWriter>().ToSelf();
}

}  // namespace CatGame
