#include "app/scene_modules.h"

#include "achievements/achievement_setter.h"
#include "achievements/achievement_status.h"
#include "achievements/add_quest_intimacy_queue_command.h"
#include "achievements/consume_treasure_record_handler.h"
#include "achievements/record_table_finder.h"
#include "achievements/slot_game_record_stand_ins.h"
#include "achievements/views/achievement_stand_in_views.h"
#include "ads/views/ads_stand_in_views.h"
#include "apparel/apparel_bag.h"
#include "apparel/apparel_definition_tables.h"
#include "apparel/apparel_room_setters.h"
#include "apparel/customize/pet_customize_apparel_updater.h"
#include "apparel/get_selected_pet_apparel_conditional_command_trigger.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "apparel/photos/finger_control_value.h"
#include "apparel/views/apparel_room_stand_in_views.h"
#include "apparel/views/apparel_stand_ins.h"
#include "bubbles/pet_award_credit_event_handler.h"
#include "bubbles/pet_bubble_presenter.h"
#include "bubbles/pet_bubble_setters.h"
#include "bubbles/views/bubble_stand_in_views.h"
#include "bubbles/views/room_bubble_stand_in_views.h"
#include "engine/core/console.h"
#include "engine/core/random.h"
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
#include "facilities/areas/area_stand_ins.h"
#include "facilities/background_bag.h"
#include "facilities/build_facility_setting_table.h"
#include "facilities/facility_finder.h"
#include "facilities/facility_queue_commands.h"
#include "facilities/facility_room_setters.h"
#include "facilities/views/facility_stand_in_views.h"
#include "framework/application_folders.h"
#include "framework/audio/audio_players.h"
#include "framework/bases/views.h"
#include "framework/call_recorder.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/logging/log_ui_debug_presenter.h"
#include "framework/timer/time_event.h"
#include "network/analytics/analytics_bindings.h"
#include "network/login/check_login_data_page.h"
#include "network/login/download_confirm.h"
#include "network/login/game_version_getter.h"
#include "network/login/local_login_confirm.h"
#include "network/login/login_presenter.h"
#include "network/login/login_scene_facade.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/builders/pet_room_builders.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/intimacy/pet_room_info_conditional_command_trigger.h"
#include "petroom/intro/intro_cameras.h"
#include "petroom/pet_info_finder.h"
#include "petroom/pet_room_model.h"
#include "petroom/pet_room_stand_ins.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/touch/select_pet_touch.h"
#include "petroom/touching/touch_ray_cast.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/room_stand_in_views.h"
#include "petroom/widgets/new_pet_presenter.h"
#include "petslots/changing/change_pet_slot_protocol_sender.h"
#include "petslots/changing/update_player_pet_slot_request.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "petslots/joining/change_pet_slot_effect_views.h"
#include "petslots/pet_slot_queue_commands.h"
#include "petslots/rolling_pet_presenter.h"
#include "petslots/select_pet_content.h"
#include "petslots/select_pet_presenter.h"
#include "petslots/select_pet_room_setters.h"
#include "petslots/statement/game_result_statement_facade.h"
#include "petslots/statement/game_result_statement_handler.h"
#include "petslots/statement/pet_room_activation_setter.h"
#include "petslots/switch_room_facade.h"
#include "petslots/unlocking/lock_pet_slot_facade.h"
#include "petslots/unlocking/unlock_pet_slot_performer.h"
#include "petslots/views/game_result_statement_view.h"
#include "petslots/views/select_pet_stand_in_views.h"
#include "pinball/pin_ball_game_facade.h"
#include "rewards/add_pass_exp_queue_command.h"
#include "rewards/analytics/purchase_treasure_box_senders.h"
#include "rewards/announcement_facade.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "rewards/daily_reward_facade.h"
#include "rewards/milestone_tip_view.h"
#include "rewards/reward_room_setters.h"
#include "rewards/season_pass_award_command.h"
#include "rewards/special_award_card_presenter.h"
#include "rewards/views/reward_stand_ins.h"
#include "rewards/views/room_reward_stand_in_views.h"
#include "shop/additional_drawer_setter.h"
#include "shop/definitions/purchase_limit_setting_table.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/feed_room_items_presenter.h"
#include "shop/gasha_pon_draw_stand_ins.h"
#include "shop/gasha_pon_room_services.h"
#include "shop/item_bag_stand_ins.h"
#include "shop/item_effect_presenters.h"
#include "shop/item_query_tip_view.h"
#include "shop/item_with_round_presenter.h"
#include "shop/items_status_handler.h"
#include "shop/purchase_check_tip_presenter.h"
#include "shop/purchase_diamond_tip_handler.h"
#include "shop/store_item_query_presenter.h"
#include "shop/store_sprite_tags.h"
#include "shop/views/gasha_pon_stand_in_views.h"
#include "shop/views/shop_stand_ins.h"
#include "slotgame/analytics/little_pirrin_game_senders.h"
#include "slotgame/animation/love_award_presenter.h"
#include "slotgame/award/magnification_view.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/betting/gambling.h"
#include "slotgame/currency/game_currency_view.h"
#include "slotgame/items/item_stand_ins.h"
#include "slotgame/lamps/lamp_converters.h"
#include "slotgame/lamps/lamp_settings.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/shell/feeding.h"
#include "slotgame/shell/intimacy_candy_effect.h"
#include "slotgame/shell/little_pirrin_game_leave_game_facade.h"
#include "slotgame/views/feed_room_stand_ins.h"
#include "slotgame/views/slot_game_stand_ins.h"
#include "tutorial/analytics/tutorial_section_senders.h"
#include "tutorial/tutorial_room_setters.h"
#include "tutorial/tutorial_stand_in_views.h"
#include "ui/allocation/allocation_tip_presenter.h"
#include "ui/allocation/allocation_tip_view.h"
#include "ui/backkey/escape_observers.h"
#include "ui/backkey/setting_ui_escape_observer.h"
#include "ui/cameras/free_move_camera_facade.h"
#include "ui/cameras/pet_camera.h"
#include "ui/canvases/canvas_tags.h"
#include "ui/canvases/game_canvas.h"
#include "ui/canvases/view_templates.h"
#include "ui/currency/currency_tags.h"
#include "ui/debug/ui_debug_view.h"
#include "ui/hotkeys/hot_key_views.h"
#include "ui/items/intimacy_plus_view.h"
#include "ui/items/item_views.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/network/network_panel_view.h"
#include "ui/tips/animated_tip_views.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/tips/screen_frames.h"
#include "ui/tips/tip_presenters.h"
#include "ui/tips/tip_stand_in_views.h"
#include "ui/tips/tip_views.h"
#include "ui/widgets/count_models.h"
#include "ui/widgets/loading_bar.h"
#include "ui/widgets/ui_button_view.h"

namespace CatGame {

namespace {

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
  kernel_->Bind<Engine::IFacebookService>().ToConstant(facebook_);
  kernel_->Bind<Engine::ISignInWithApple>().ToConstant(signInWithApple_);
  facebook_.reset();
  signInWithApple_.reset();
  kernel_->Bind<Engine::Random>().ToConstant(Engine::DI::NonOwning(&GetRuntime().GetRandom()));
  // A scene made without one (tests of the scenes) records into its own fake.
  if (!analytics_) analytics_ = std::make_shared<Engine::FakeAnalyticsService>();
  kernel_->Bind<Engine::IAnalyticsService>().ToConstant(analytics_);
  kernel_->Bind<Engine::IUrlOpener>().ToConstant(
      Engine::DI::NonOwning<Engine::IUrlOpener>(&GetRuntime().Extension<Engine::UrlOpener>()));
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
  // The selected cat: one instance behind both names (the room model reads it in both scenes).
  kernel_->Bind<GameLogic::PetSlotSystem::SelectPetContent>().ToSelf().InSingletonScope();
  kernel_->Bind<GameLogic::PetSlotSystem::ISelectPetContent>()
      .ToMethod([](Engine::DI::Context& context) {
        return context.GetKernel().Get<GameLogic::PetSlotSystem::SelectPetContent>();
      })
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
  if (recorder_) recorder_->EndFrame();
}

namespace {

// One template binding per view, a single instance each.
template <class Service, class Tag = void>
void BindView(Engine::DI::Kernel& kernel, const GameFramework::SceneModule& module,
              const Engine::ObjectTemplate& objectTemplate) {
  auto binding = GameFramework::TemplateBindingExtension::ToTemplate(kernel.Bind<Service>(), objectTemplate,
                                                                     Engine::DI::TypeName(typeid(module)))
                     .InSingletonScope();
  if constexpr (!std::is_void_v<Tag>) binding.template WhenTargetHas<Tag>();
}

}  // namespace

void PendingMainModule::Load() {
  namespace Feed = GameLogic::LittlePirrinGame;
  namespace Shop = GameLogic::IAPSystem;
  namespace Tutorial = GameLogic::TutorialSystem;
  namespace Apparel = GameLogic::ApparelSystem;
  namespace PetRoom = GameLogic::PetRoomSystem;
  Engine::DI::Kernel& k = *kernel_;
  // What the pet-room cameras take: the finger reader, a double-tap detector each, the intro cameras.
  k.Bind<Apparel::FingerControlValue>().ToSelf().InSingletonScope();
  k.Bind<PetRoom::SelectPetTouch>().ToSelf();
  k.Bind<GameLogic::PetBubbleSystem::PetAwardCreditEventHandler>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::SpecialAwardCardPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::ApparelSystem::PetApparelBagProtocolHolder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::ApparelSystem::UpdatePetApparelBagQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::ApparelSystem::PetApparelInfoFinder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::FacilitySystem::BuildFacilitySettingTable>().ToSelf().InSingletonScope();
  // A new step for each user: each waits on its own reply.
  k.Bind<GameLogic::FacilitySystem::AddPlayerSceneObjectQueueCommand>().ToSelf();
  k.Bind<GameLogic::IAPSystem::DrawGoodsSettingTable>().ToSelf().InSingletonScope();
  // What the developers' apparel commands call: the apparel tables, the apparel request chain, the draw.
  k.Bind<Apparel::ApparelDefinitionTable>().ToSelf().InSingletonScope();
  k.Bind<Apparel::ApparelRoomSettingTable>().ToSelf().InSingletonScope();
  k.Bind<Apparel::GetSelectedPetApparelConditionalCommandTrigger>().ToSelf().InSingletonScope();
  k.Bind<Shop::GaShaPonDataProcessor>().ToSelf().InSingletonScope();
  k.Bind<Shop::PurchaseDrawApparelProtocolSender>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::SeasonPassAwardCommandPattern>().ToSelf().InSingletonScope();
  // Slot game: the feed room's root, camera, views and services.
  // What the award drawing reads of the shop's item.
  k.Bind<Shop::AdditionalDrawerSetter>().ToSelf().InSingletonScope();
  k.Bind<Shop::ItemsStatusHandler>().ToSelf().InSingletonScope();
  BindView<Feed::IGameMagnificationView>(k, *this, Feed::GameMagnificationViewTemplate());
  BindView<Feed::IIntimacyCandyEffectView>(k, *this, Feed::IntimacyCandyEffectViewTemplate());
  BindView<Feed::ILuckyCoinEffectView>(k, *this, Feed::LuckyCoinEffectViewTemplate());
  BindView<Feed::IHotCheeseEffectView>(k, *this, Feed::HotCheeseEffectViewTemplate());
  BindView<Feed::IShinningFireworkEffectView>(k, *this, Feed::ShinningFireworkEffectViewTemplate());
  k.Bind<Feed::LoveAwardPresenter>().ToSelf();
  // What the slot game's procedure, machine and leave flow call of the gambling controls, the credit, the
  // items, the lamp setters, the feeding and the cat, the end dialogs, the records and the rewards.
  // Each item control has its own use flow, for its own item.
  k.Bind<GameLogic::IAPSystem::ItemEffectExecutionHandler>().ToSelf();
  k.Bind<Feed::IntimacyCandyEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::IAPSystem::HotCheeseEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::IAPSystem::ShinningFireworkEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::IAPSystem::LuckCoinEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<Feed::ItemPresentersHandler>().ToSelf().InSingletonScope();
  // The slot game's item panel, as the adventure menu sets it up.
  k.Bind<Shop::FeedRoomItemsPresenter>().ToSelf().InSingletonScope();
  k.Bind<Feed::TrainAwardAccumulatedData>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::ChapterQuestSetter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::LampScoreRecorder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::LampCountRecorder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::FeedAwardScoreRecorder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::FeedAwardCountRecorder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::RecordFeedAwardCountHandler>().ToSelf().InSingletonScope();
  // The check-out's driver and the box sets per level, until the rewards land.
  k.Bind<GameLogic::RewardSystem::OpenAwardBoxHandler>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::TreasureBoxGetter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::ApparelSystem::PetCustomizeApparelUpdater>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::IAPSystem::ItemInfoBagUISetter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::TreasureBoxAwardDrawer>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::PetLevelUpPanelPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::SkipPetLevelUpgradeHandler>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::LevelAwardHandler>().ToSelf().InSingletonScope();
  // The result statement the mini-game shell places.
  GameFramework::TemplateBindingExtension::ToTemplate(
      k.Bind<GameLogic::PetSlotSystem::IGameResultStatementView>(),
      GameLogic::PetSlotSystem::GameResultStatementViewTemplate(), Engine::DI::TypeName(typeid(*this)))
      .InSingletonScope()
      .OnActivation(
          [](Engine::DI::Context& context, GameLogic::PetSlotSystem::IGameResultStatementView& view) {
            dynamic_cast<GameLogic::PetSlotSystem::GameResultStatementView&>(view).SetGameSoundPlayer(
                context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
          });
  // The statement's count-up; the number effect and the before-game cat state are stand-ins until their
  // features land.
  k.Bind<GameLogic::AdsSystem::AdditionNumberEffectHandler>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::BeforeStatementPetStateHolder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetRoomSystem::PetLevelUpCalculator>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetSlotSystem::GameScoreExchanger>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetSlotSystem::GameResultPerformanceDefine>().ToConstant(
      std::make_shared<GameLogic::PetSlotSystem::GameResultPerformanceDefine>(
          GameLogic::PetSlotSystem::GameResultPerformanceDefine{0.5f, 0.8f, 1.5f}));
  k.Bind<GameLogic::PetSlotSystem::GameResultStatementPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetSlotSystem::SkipGameResultStatementSupervisor>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetSlotSystem::GameResultStatementHandler>().ToSelf().InSingletonScope();
  // The statement's server chain and its entry; the pin-ball tutorial's values wait for the tutorial.
  k.Bind<GameLogic::PetSlotSystem::AddPinBallGameRecordQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetSlotSystem::GameResultStatementProtocolSender>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetSlotSystem::GameResultStatementFacade>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::TutorialSystem::TutorialPinBallGameSetting>().ToConstant(
      std::make_shared<GameLogic::TutorialSystem::TutorialPinBallGameSetting>());
  // What the store calls, until its features land: the shop's purchase and its daily limits.
  k.Bind<Shop::StoreItemQueryPresenter>().ToSelf().InSingletonScope();
  k.Bind<Shop::PurchaseLimitSettingTable>().ToSelf().InSingletonScope();
  // Pet room: its builders and touch switch.
  k.Bind<PetRoom::PetRoomCanvasBuilder>().ToSelf().InSingletonScope();
  k.Bind<PetRoom::PetRoomEffectCanvasBuilder>().ToSelf().InSingletonScope();
  // The room's walkable areas, until the area feature and the room module bind them.
  BindView<GameLogic::FacilitySystem::MoveBoundary>(k, *this,
                                                    GameLogic::FacilitySystem::MoveBoundaryTemplate());
  BindView<GameLogic::FacilitySystem::AreaGroupSlot>(k, *this,
                                                     GameLogic::FacilitySystem::AreaGroupSlotTemplate());
  // What the room's screen-layer switch shows and hides.
  k.Bind<GameLogic::PetBubbleSystem::PetBubblePresenter>().ToSelf().InSingletonScope();
  // No facility is placed in the room until facilities land.
  k.Bind<GameLogic::FacilitySystem::FacilityFinder>().ToSelf().InSingletonScope();
  // A slot change's requests: the sender's trigger is its own.
  k.Bind<GameLogic::PetSlotSystem::UpdatePlayerPetSlotRequestPackageHolder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetSlotSystem::UpdatePlayerPetSlotCommandTrigger>().ToSelf();
  k.Bind<GameLogic::PetSlotSystem::ChangePetSlotProtocolSender>().ToSelf().InSingletonScope();
  // The room features the pet room's procedure sets up and ticks, until each lands with its module.
  {
    namespace Facility = GameLogic::FacilitySystem;
    namespace Reward = GameLogic::RewardSystem;
    namespace Slot = GameLogic::PetSlotSystem;
    namespace Bubble = GameLogic::PetBubbleSystem;
    k.Bind<Facility::FacilitySetter>().ToSelf().InSingletonScope();
    k.Bind<Facility::EnterFacilityModeButtonSetter>().ToSelf().InSingletonScope();
    k.Bind<Facility::AreaUnLocker>().ToSelf().InSingletonScope();
    k.Bind<Facility::FacilityHomePageSetter>().ToSelf().InSingletonScope();
    k.Bind<Facility::FacilityBagSetter>().ToSelf().InSingletonScope();
    k.Bind<Facility::FacilityPanelFacade>().ToSelf().InSingletonScope();
    k.Bind<Facility::RotateFacilityPresenter>().ToSelf().InSingletonScope();
    k.Bind<Facility::BackgroundBagSetter>().ToSelf().InSingletonScope();
    k.Bind<Facility::BuildBgFactory>().ToSelf().InSingletonScope();
    k.Bind<Facility::BackgroundPanelHandler>().ToSelf().InSingletonScope();
    k.Bind<Facility::RunToBgAreaSetter>().ToSelf().InSingletonScope();
    k.Bind<Facility::FacilityMarkLockViewer>().ToSelf().InSingletonScope();
    k.Bind<Facility::SwitchAreaSetter>().ToSelf().InSingletonScope();
    k.Bind<Facility::FacilityStatusInitializer>().ToSelf().InSingletonScope();
    k.Bind<Reward::MileStoneAwardWithdrawal>().ToSelf().InSingletonScope();
    k.Bind<Reward::DailyRewardUISetter>().ToSelf().InSingletonScope();
    k.Bind<Reward::TreasureBoxPanelPresenter>().ToSelf().InSingletonScope();
    k.Bind<Reward::AnnouncementSetter>().ToSelf().InSingletonScope();
    k.Bind<Reward::TreasureBoxGetterSwitchHandler>().ToSelf().InSingletonScope();
    k.Bind<Reward::TreasureAwardAcquiredHandlerSwitcher>().ToSelf().InSingletonScope();
    k.Bind<Reward::AnnouncementContentPresenter>().ToSelf().InSingletonScope();
    k.Bind<Reward::SeasonPassCommonAwardSetter>().ToSelf().InSingletonScope();
    k.Bind<Apparel::ApparelUISetter>().ToSelf().InSingletonScope();
    k.Bind<Apparel::OutfitUISetter>().ToSelf().InSingletonScope();
    k.Bind<Apparel::ApparelPanelDressUpHandler>().ToSelf().InSingletonScope();
    k.Bind<Apparel::ScreenShotSetter>().ToSelf().InSingletonScope();
    k.Bind<Apparel::PetApparelBagSetter>().ToSelf().InSingletonScope();
    k.Bind<Apparel::ScreenShotFacade>().ToSelf().InSingletonScope();
    k.Bind<Shop::GaShaPonSetter>().ToSelf().InSingletonScope();
    k.Bind<Shop::GaShaPonFacade>().ToSelf().InSingletonScope();
    k.Bind<Shop::NavigationMenuPresenter>().ToSelf().InSingletonScope();
    k.Bind<Tutorial::SpotLightHintPresenter>().ToSelf().InSingletonScope();
    k.Bind<Tutorial::TouchUIPresenter>().ToSelf().InSingletonScope();
    k.Bind<Tutorial::TutorialFacade>().ToSelf().InSingletonScope();
    k.Bind<Bubble::PetBubbleSetter>().ToSelf().InSingletonScope();
    k.Bind<Slot::SelectPetControl>().ToSelf().InSingletonScope();
    k.Bind<Slot::SelectedPetAwardCreditStatusTimer>().ToSelf().InSingletonScope();
    k.Bind<Slot::IChangePetSlotEffectHandler>().To<Slot::ChangePetSlotEffectHandler>().InSingletonScope();
    k.Bind<Slot::IChangePetSlotEffectFacade>().To<Slot::ChangePetSlotEffectFacade>().InSingletonScope();
    k.Bind<Slot::IChangePetSlotEffectSetter>().To<Slot::ChangePetSlotEffectSetter>().InSingletonScope();
    k.Bind<GameLogic::PetRoomSystem::NewPetPresenter>().ToSelf().InSingletonScope();
    k.Bind<Slot::ChangePetSlotSetter>().ToSelf().InSingletonScope();
    k.Bind<Slot::PetRoomActivationSetter>().ToSelf().InSingletonScope();
    k.Bind<GameLogic::AchievementSystem::AchievementSetter>().ToSelf().InSingletonScope();
    k.Bind<GameLogic::AchievementSystem::AchievementHandler>().ToSelf().InSingletonScope();
  }
  // The views and room parts the pet room's builders place, until each lands with its module.
  BindView<GameLogic::PetBubbleSystem::PetBubbleView>(k, *this,
                                                      GameLogic::PetBubbleSystem::PetBubbleViewTemplate());
  BindView<GameLogic::RewardSystem::MilestoneView>(k, *this,
                                                   GameLogic::RewardSystem::MilestoneViewTemplate());
  BindView<GameLogic::RewardSystem::MileStoneManualView>(
      k, *this, GameLogic::RewardSystem::MileStoneManualViewTemplate());
  {
    const Engine::ObjectTemplate homePage = GameLogic::FacilitySystem::FacilityHomePageViewTemplate();
    ToSameTemplate(k.Bind<GameLogic::FacilitySystem::FacilityHomePageView>(), homePage).InSingletonScope();
    ToSameTemplate(k.Bind<GameLogic::FacilitySystem::IFacilityHomePageView>(), homePage).InSingletonScope();
  }
  BindView<GameLogic::FacilitySystem::RotateFacilityView>(
      k, *this, GameLogic::FacilitySystem::RotateFacilityViewTemplate());
  BindView<GameLogic::FacilitySystem::FacilityBagView>(k, *this,
                                                       GameLogic::FacilitySystem::FacilityBagViewTemplate());
  BindView<GameLogic::FacilitySystem::BackgroundBagView>(
      k, *this, GameLogic::FacilitySystem::BackgroundBagViewTemplate());
  BindView<GameLogic::FacilitySystem::InstallFacilityView>(
      k, *this, GameLogic::FacilitySystem::InstallFacilityViewTemplate());
  BindView<GameLogic::FacilitySystem::EnterFacilityStoreView>(
      k, *this, GameLogic::FacilitySystem::EnterFacilityStoreViewTemplate());
  BindView<GameLogic::FacilitySystem::FacilityStoreView>(
      k, *this, GameLogic::FacilitySystem::FacilityStoreViewTemplate());
  BindView<GameLogic::FacilitySystem::BackgroundStoreView>(
      k, *this, GameLogic::FacilitySystem::BackgroundStoreViewTemplate());
  BindView<GameLogic::AchievementSystem::AchievementMenuView>(
      k, *this, GameLogic::AchievementSystem::AchievementMenuViewTemplate());
  BindView<GameLogic::AchievementSystem::AchievementManualView>(
      k, *this, GameLogic::AchievementSystem::AchievementManualViewTemplate());
  BindView<GameLogic::RewardSystem::DailyRewardPanelView>(
      k, *this, GameLogic::RewardSystem::DailyRewardPanelViewTemplate());
  BindView<GameLogic::RewardSystem::TodayDailyRewardView>(
      k, *this, GameLogic::RewardSystem::TodayDailyRewardViewTemplate());
  BindView<GameLogic::AdsSystem::AdsUiView>(k, *this, GameLogic::AdsSystem::AdsUiViewTemplate());
  BindView<GameLogic::AdsSystem::AdsPrizeWheelView>(k, *this,
                                                    GameLogic::AdsSystem::AdsPrizeWheelViewTemplate());
  BindView<GameLogic::RewardSystem::AnnouncementView>(k, *this,
                                                      GameLogic::RewardSystem::AnnouncementViewTemplate());
  BindView<GameLogic::RewardSystem::AnnouncementContentView>(
      k, *this, GameLogic::RewardSystem::AnnouncementContentViewTemplate());
  BindView<GameLogic::PetBubbleSystem::PetConversationContentView>(
      k, *this, GameLogic::PetBubbleSystem::PetConversationContentViewTemplate());
  BindView<GameLogic::PetBubbleSystem::IncreasePetIntimacyEffectView>(
      k, *this, GameLogic::PetBubbleSystem::IncreasePetIntimacyEffectViewTemplate());
  BindView<GameLogic::PetBubbleSystem::BubbleGameTimerView>(
      k, *this, GameLogic::PetBubbleSystem::BubbleGameTimerViewTemplate());
  BindView<GameLogic::PetBubbleSystem::PetTouchingGameView>(
      k, *this, GameLogic::PetBubbleSystem::PetTouchingGameViewTemplate());
  BindView<GameLogic::PetBubbleSystem::PreparePreparingPetTouchingView>(
      k, *this, GameLogic::PetBubbleSystem::PreparePreparingPetTouchingViewTemplate());
  BindView<GameLogic::PetBubbleSystem::TeasingGameBarView>(
      k, *this, GameLogic::PetBubbleSystem::TeasingGameBarViewTemplate());
  BindView<GameLogic::RewardSystem::SeasonPassView>(k, *this,
                                                    GameLogic::RewardSystem::SeasonPassViewTemplate());
  BindView<GameLogic::RewardSystem::SeasonPassConfirmDialogView>(
      k, *this, GameLogic::RewardSystem::SeasonPassConfirmDialogViewTemplate());
  BindView<GameLogic::IAPSystem::GaShaPonRoomView>(k, *this,
                                                   GameLogic::IAPSystem::GaShaPonRoomViewTemplate());
  BindView<GameLogic::IAPSystem::DiamondDrawApparelPanelView>(
      k, *this, GameLogic::IAPSystem::DiamondDrawApparelPanelViewTemplate());
  BindView<GameLogic::IAPSystem::DiamondDrawPetPanelView>(
      k, *this, GameLogic::IAPSystem::DiamondDrawPetPanelViewTemplate());
  BindView<GameLogic::IAPSystem::YarnDrawApparelPanelView>(
      k, *this, GameLogic::IAPSystem::YarnDrawApparelPanelViewTemplate());
  BindView<GameLogic::IAPSystem::YarnDrawPetPanelView>(k, *this,
                                                       GameLogic::IAPSystem::YarnDrawPetPanelViewTemplate());
  BindView<GameLogic::IAPSystem::GaShaPonProbabilityTablesView>(
      k, *this, GameLogic::IAPSystem::GaShaPonProbabilityTablesViewTemplate());
  ToTemplate(k.Bind<GameLogic::RewardSystem::MileStoneTipView>(),
             GameLogic::RewardSystem::MileStoneTipViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, GameLogic::RewardSystem::MileStoneTipView& view) {
        view.SetRecorder(context.GetKernel().Get<GameFramework::CallRecorder>());
      });
  BindView<GameLogic::AchievementSystem::AchievementContentPool>(
      k, *this, GameLogic::AchievementSystem::AchievementContentPoolTemplate());
  BindView<GameLogic::PetRoomSystem::PetRoomView>(k, *this, GameLogic::PetRoomSystem::PetRoomViewTemplate());
  BindView<GameLogic::FacilitySystem::ParkAnimatorPlayer>(
      k, *this, GameLogic::FacilitySystem::ParkAnimatorPlayerTemplate());
  BindView<GameLogic::FacilitySystem::UnlockAreaGroupParkView>(
      k, *this, GameLogic::FacilitySystem::UnlockAreaGroupParkViewTemplate());
  BindView<GameLogic::ApparelSystem::ApparelPetCamera>(k, *this,
                                                       GameLogic::ApparelSystem::ApparelPetCameraTemplate());
  BindView<GameLogic::ApparelSystem::ApparelRoomPetView>(
      k, *this, GameLogic::ApparelSystem::ApparelRoomPetViewTemplate());
  BindView<GameLogic::ApparelSystem::OutfitPetView>(k, *this,
                                                    GameLogic::ApparelSystem::OutfitPetViewTemplate());
  GameFramework::TemplateBindingExtension::ToTemplate(
      k.Bind<GameLogic::PetSlotSystem::ChangePetSlotParentView>(),
      GameLogic::PetSlotSystem::ChangePetSlotParentViewTemplate(), Engine::DI::TypeName(typeid(*this)))
      .InSingletonScope()
      .OnActivation(
          [](Engine::DI::Context& context, GameLogic::PetSlotSystem::ChangePetSlotParentView& view) {
            view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
          });
  BindView<GameLogic::PetSlotSystem::ChangePetSlotEffectView>(
      k, *this, GameLogic::PetSlotSystem::ChangePetSlotEffectViewTemplate());
  // Apparel room and photo mode.
  k.Bind<Apparel::ApparelRoomCanvasBuilder>().ToSelf().InSingletonScope();
  k.Bind<Apparel::ApparelRoomBackgroundCanvasBuilder>().ToSelf().InSingletonScope();
  BindView<Apparel::IApparelUIView>(k, *this, Apparel::ApparelUIViewTemplate());
  BindView<Apparel::IOutfitUIView>(k, *this, Apparel::OutfitUIViewTemplate());
  BindView<Apparel::ApparelUIBackgroundView>(k, *this, Apparel::ApparelUIBackgroundViewTemplate());
  BindView<Apparel::IScreenShotView>(k, *this, Apparel::ScreenShotViewTemplate());
  BindView<Apparel::ITakePhotoCameraManualDialogView>(k, *this,
                                                      Apparel::TakePhotoCameraManualDialogViewTemplate());
  // Shop.
  BindView<Shop::NavigationMenuView, Shop::StoreMenuViewTag>(k, *this, Shop::NavigationMenuViewTemplate());
  BindView<Shop::CompositeStoreContentView>(k, *this, Shop::CompositeStoreContentViewTemplate());
  BindView<Shop::IConfirmPurchaseDialogView>(k, *this, Shop::ConfirmPurchaseDialogViewTemplate());
  BindView<Shop::IDrawApparelResultView>(k, *this, Shop::DrawApparelResultViewTemplate());
  BindView<Shop::IDrawUnboxView>(k, *this, Shop::DrawUnboxViewTemplate());
  BindView<Shop::PurchaseItemTipView>(k, *this, Shop::PurchaseItemTipViewTemplate());
  BindView<Shop::PurchaseCheckTipView>(k, *this, Shop::PurchaseCheckTipViewTemplate());
  k.Bind<Shop::StoreMenuContentPresenter>().ToSelf().InSingletonScope();
  k.Bind<Shop::StoreContentSetter>().ToSelf().InSingletonScope();
  // Rewards.
  BindView<GameLogic::RewardSystem::ISpecialAwardCardView>(
      k, *this, GameLogic::RewardSystem::SpecialAwardCardViewTemplate());
  // Bubbles and tutorial.
  BindView<GameLogic::PetBubbleSystem::PetConversationBubbleUnitView,
           GameLogic::PetBubbleSystem::TutorialConversationBubbleTag>(
      k, *this, GameLogic::PetBubbleSystem::PetConversationBubbleUnitViewTemplate());
  BindView<Tutorial::TeachingBlockView>(k, *this, Tutorial::TeachingBlockViewTemplate());
  BindView<Tutorial::ISpotLightHintView>(k, *this, Tutorial::SpotLightHintViewTemplate());
  BindView<Tutorial::IntroducedUIView>(k, *this, Tutorial::IntroducedUIViewTemplate());
  BindView<Tutorial::ITouchUIView>(k, *this, Tutorial::TouchUIViewTemplate());
  BindView<Tutorial::CatGuideView>(k, *this, Tutorial::CatGuideViewTemplate());
  BindView<Tutorial::CatConversationView>(k, *this, Tutorial::CatConversationViewTemplate());
  // UI shell: tips and dialogs, item and intimacy views, debug views.
  {
    // One explanation tip, placed by the upper canvas and driven through its interface.
    const Engine::ObjectTemplate explanationTip = GameUI::ItemExplanationTipViewTemplate();
    ToSameTemplate(k.Bind<GameUI::ItemExplanationTipView>(), explanationTip).InSingletonScope();
    ToSameTemplate(k.Bind<GameUI::IItemExplanationTipView>(), explanationTip).InSingletonScope();
    k.Bind<GameUI::ItemExplanationTipViewPresenter>().ToSelf().InSingletonScope();
  }
  BindView<GameUI::IUnlockTipView>(k, *this, GameUI::UnlockTipViewTemplate());
  k.Bind<GameUI::UnlockTipPresenter>().ToSelf().InSingletonScope();
  BindView<GameUI::IConfirmTipView>(k, *this, GameUI::ConfirmTipViewTemplate());
  k.Bind<GameUI::ConfirmTipPresenter>().ToSelf().InSingletonScope();
  BindView<GameUI::UIDebugView, Logging::AdsUIDebugView>(k, *this, GameUI::UIDebugViewTemplate());
  // What the back key closes: the board and the daily panel.
  k.Bind<GameLogic::RewardSystem::AnnouncementFacade>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::DailyRewardFacade>().ToSelf().InSingletonScope();
  // The pin-ball game's entry, until the pin-ball game lands.
  k.Bind<GameLogic::PinBall::PinBallGameFacade>().ToSelf().InSingletonScope();
  using namespace GameLogic::IAPSystem;
  using GameUI::SpriteWareHouse;
  // Shop: the message box, the buy question, the spending question, the diamond offer, the picture lists.
  // One message box, placed by the upper canvas and driven through its interface.
  const Engine::ObjectTemplate simpleTip = GameUI::SimpleTipViewTemplate();
  ToSameTemplate(kernel_->Bind<GameUI::SimpleTipView>(), simpleTip).InSingletonScope();
  ToSameTemplate(kernel_->Bind<GameUI::ISimpleTipView>(), simpleTip).InSingletonScope();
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
  kernel_->Bind<GameLogic::AchievementSystem::RecordTableFinder>().ToSelf().InSingletonScope();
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

void PendingMainModule::Update() {
  if (entryReported_ || !kernel_) return;
  entryReported_ = true;
  kernel_->Get<GameUI::DailyRewardEscapeObserver>()->DoNotNeedOpenDailyAwardPanel();
}

}  // namespace CatGame
