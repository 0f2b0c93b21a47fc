#include "app/scene_modules.h"

#include "achievements/achievement_status.h"
#include "achievements/add_quest_intimacy_queue_command.h"
#include "achievements/consume_treasure_record_handler.h"
#include "achievements/record_table_finder.h"
#include "achievements/slot_game_record_stand_ins.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "apparel/views/apparel_stand_ins.h"
#include "bubbles/views/bubble_stand_in_views.h"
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
#include "petroom/activity_button_presenter.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/pet_info_finder.h"
#include "petroom/pet_room_model.h"
#include "petroom/pet_room_stand_ins.h"
#include "petslots/change_pet_slot_regulator.h"
#include "petslots/select_pet_content.h"
#include "petslots/switch_room_facade.h"
#include "rewards/add_pass_exp_queue_command.h"
#include "rewards/analytics/purchase_treasure_box_senders.h"
#include "rewards/announcement_facade.h"
#include "rewards/daily_reward_facade.h"
#include "rewards/views/reward_stand_ins.h"
#include "shop/additional_drawer_setter.h"
#include "shop/item_bag_stand_ins.h"
#include "shop/item_query_tip_view.h"
#include "shop/purchase_check_tip_presenter.h"
#include "shop/purchase_diamond_tip_handler.h"
#include "shop/store_sprite_tags.h"
#include "shop/views/shop_stand_ins.h"
#include "slotgame/analytics/little_pirrin_game_senders.h"
#include "slotgame/animation/love_award_presenter.h"
#include "slotgame/animation/show_stand_ins.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/betting/gambling_stand_ins.h"
#include "slotgame/credit/credit_stand_ins.h"
#include "slotgame/currency/game_currency_view.h"
#include "slotgame/definitions/wheel_award_loaders.h"
#include "slotgame/game_system_builder.h"
#include "slotgame/items/item_stand_ins.h"
#include "slotgame/lamps/lamp_converters.h"
#include "slotgame/lamps/lamp_setter_stand_ins.h"
#include "slotgame/lamps/lamp_settings.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/views/auto_play_stand_ins.h"
#include "slotgame/views/award_animator_stand_ins.h"
#include "slotgame/views/feed_room_stand_ins.h"
#include "slotgame/views/slot_game_stand_ins.h"
#include "tutorial/analytics/tutorial_section_senders.h"
#include "tutorial/tutorial_stand_in_views.h"
#include "ui/allocation/allocation_tip_presenter.h"
#include "ui/allocation/allocation_tip_view.h"
#include "ui/backkey/escape_observers.h"
#include "ui/backkey/setting_ui_escape_observer.h"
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
  // Slot game: the feed room's root, camera, views and services.
  // What the award drawing reads of the fruit round and the shop's item.
  k.Bind<Feed::FruitAwardDrawer>().ToSelf().InSingletonScope();
  k.Bind<Feed::GameScoreRatioModel>().ToSelf().WhenTargetHas<Feed::LittlePirrinRatioTag>().InSingletonScope();
  k.Bind<Feed::FruitAwardCreator>().ToSelf().InSingletonScope();
  k.Bind<Shop::AdditionalDrawerSetter>().ToSelf().InSingletonScope();
  BindView<Feed::ILittlePirrinManualButtonView>(k, *this, Feed::LittlePirrinManualButtonViewTemplate());
  BindView<Feed::IBetButtonsView>(k, *this, Feed::BetButtonsViewTemplate());
  BindView<Feed::IAutoPlayView>(k, *this, Feed::AutoPlayViewTemplate());
  BindView<Feed::IGamblingStartView>(k, *this, Feed::GamblingStartViewTemplate());
  BindView<Feed::IBlockadeStartView>(k, *this, Feed::BlockadeStartViewTemplate());
  BindView<Feed::IIncreaseAllView>(k, *this, Feed::IncreaseAllViewTemplate());
  BindView<Feed::IResetAllView>(k, *this, Feed::ResetAllViewTemplate());
  // The odds board's stand-in writes on the call log.
  ToTemplate(k.Bind<Feed::IGameMagnificationView>(), Feed::GameMagnificationViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, Feed::IGameMagnificationView& view) {
        if (auto* standIn = dynamic_cast<Feed::GameMagnificationView*>(&view))
          standIn->SetRecorder(context.GetKernel().Get<GameFramework::CallRecorder>());
      });
  BindView<Feed::ILittlePirrinGameCreditView>(k, *this, Feed::LittlePirrinGameCreditViewTemplate());
  BindView<Feed::ILittlePirrinGameBuyCreditButtonView>(k, *this,
                                                       Feed::LittlePirrinGameBuyCreditButtonViewTemplate());
  BindView<Feed::IIntimacyCandyEffectView>(k, *this, Feed::IntimacyCandyEffectViewTemplate());
  BindView<Feed::ILuckyCoinEffectView>(k, *this, Feed::LuckyCoinEffectViewTemplate());
  BindView<Feed::IHotCheeseEffectView>(k, *this, Feed::HotCheeseEffectViewTemplate());
  BindView<Feed::IShinningFireworkEffectView>(k, *this, Feed::ShinningFireworkEffectViewTemplate());
  BindView<Feed::IBonusAwardEffectView>(k, *this, Feed::BonusAwardEffectViewTemplate());
  BindView<Feed::IOnceMoreAwardView>(k, *this, Feed::OnceMoreAwardViewTemplate());
  BindView<Feed::ITrainAwardView>(k, *this, Feed::TrainAwardViewTemplate());
  // The pop-up's stand-in writes on the call log.
  ToTemplate(k.Bind<Feed::ILoveAwardView>(), Feed::LoveAwardViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, Feed::ILoveAwardView& view) {
        if (auto* standIn = dynamic_cast<Feed::LoveAwardView*>(&view))
          standIn->SetRecorder(context.GetKernel().Get<GameFramework::CallRecorder>());
      });
  BindView<Feed::ICreditNotEnoughView>(k, *this, Feed::CreditNotEnoughViewTemplate());
  BindView<Feed::IPleaseBetTipView>(k, *this, Feed::PleaseBetTipViewTemplate());
  BindView<Feed::ILittlePirrinManualDetailView>(k, *this, Feed::LittlePirrinManualDetailViewTemplate());
  k.Bind<Feed::LittlePirrinGameCreditPresenter>().ToSelf().InSingletonScope();
  k.Bind<Feed::StatementSetter>().ToSelf().InSingletonScope();
  k.Bind<Feed::LoveAwardPresenter>().ToSelf();
  // What the round's draw handling, the bet amounts and auto play call of the bets and the award shows.
  k.Bind<Feed::AutoPlayPresenter>().ToSelf().InSingletonScope();
  k.Bind<Feed::BonusAwardAnimator>().ToSelf().InSingletonScope();
  k.Bind<Feed::BarAwardAnimator>().ToSelf().InSingletonScope();
  k.Bind<Feed::GoldNumberAwardAnimator>().ToSelf().InSingletonScope();
  k.Bind<Feed::TrainAwardAnimator>().ToSelf().InSingletonScope();
  k.Bind<Feed::AdditionalAwardAnimator>().ToSelf().InSingletonScope();
  k.Bind<Feed::DrawAwardDataAnimationParser>().ToSelf().InSingletonScope();
  // What the slot game's procedure, machine and leave flow call of the gambling controls, the credit, the
  // items, the lamp setters, the feeding and the cat, the end dialogs, the records and the rewards.
  k.Bind<Feed::GamblingFacade>().ToSelf().InSingletonScope();
  k.Bind<Feed::GamblingStartPresenter>().ToSelf().InSingletonScope();
  k.Bind<Feed::ResetAllPresenter>().ToSelf().InSingletonScope();
  k.Bind<Feed::BlockadeStartPresenter>().ToSelf().InSingletonScope();
  k.Bind<Feed::CreditNotEnoughPresenter>().ToSelf().InSingletonScope();
  k.Bind<Feed::PleaseBetTipPresenter>().ToSelf().InSingletonScope();
  k.Bind<Feed::BetButtonsPresenter>().ToSelf().InSingletonScope();
  k.Bind<Feed::LittlePirrinGameButtonStatusHandler>().ToSelf().InSingletonScope();
  k.Bind<Feed::LittlePirrinGameCreditSetter>().ToSelf().InSingletonScope();
  k.Bind<Feed::LittlePirrinGameCreditFacade>().ToSelf().InSingletonScope();
  k.Bind<Feed::LittlePirrinGameAddCreditToContinueObserver>().ToSelf().InSingletonScope();
  k.Bind<Feed::ItemEffectPresenterSetter>().ToSelf().InSingletonScope();
  k.Bind<Feed::BigIntimacyCandyPresenter>().ToSelf().InSingletonScope();
  k.Bind<Feed::ItemPresentersHandler>().ToSelf().InSingletonScope();
  k.Bind<Feed::WheelLampSpriteSetter>().ToSelf().InSingletonScope();
  k.Bind<Feed::LampAnimatorSetter>().ToSelf().InSingletonScope();
  k.Bind<Feed::LampSetter>().ToSelf().InSingletonScope();
  k.Bind<Feed::LittlePirrinGameManualSetter>().ToSelf().InSingletonScope();
  k.Bind<Feed::LittlePirrinGameLeaveGameSetter>().ToSelf().InSingletonScope();
  k.Bind<Feed::MenuPresenterSetter>().ToSelf().InSingletonScope();
  k.Bind<Feed::TrainAwardAccumulatedData>().ToSelf().InSingletonScope();
  k.Bind<Feed::DrawAwardDataAnimationAudioChecker>().ToSelf().InSingletonScope();
  k.Bind<Feed::LittlePirrinGameNotMeetToPlayConditionsObserver>().ToSelf().InSingletonScope();
  k.Bind<Feed::FeedingSequenceHandler>().ToSelf().InSingletonScope();
  k.Bind<Feed::FeedingAwardFacade>().ToSelf().InSingletonScope();
  k.Bind<Feed::LittleGameCatPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::ChapterQuestSetter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::LampScoreRecorder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::LampCountRecorder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::FeedAwardScoreRecorder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::IAPSystem::ItemInfoBagUISetter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::TreasureBoxAwardDrawer>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::PetLevelUpPanelPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::SkipPetLevelUpgradeHandler>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::LevelAwardHandler>().ToSelf().InSingletonScope();
  k.Bind<PetRoom::DisplayPetRoomFacade>().ToSelf().InSingletonScope();
  k.Bind<PetRoom::IncreasePetIntimacyHolder>().ToSelf().InSingletonScope();
  // The other lamp shows the reset stops and the once-more counter, until they land with their modules.
  k.Bind<GameLogic::AnimationSystem::OnceMoreAwardPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AnimationSystem::GrandChampionFlashingAnimator>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AnimationSystem::TrainAnimatorSet>().ToSelf().InSingletonScope();
  // Mini-game shell: its camera, canvas and builder.
  BindView<GameUI::GameCamera, GameLogic::GameSystem::LittleGameCamera>(
      k, *this, GameUI::GameCameraTemplate("GameResultCamera"));
  BindView<GameUI::GameCanvas, GameLogic::GameSystem::GameSystemCanvasTag>(
      k, *this, GameUI::GameCanvasTemplate("GameSystemCanvas", Engine::UI::RenderMode::ScreenSpaceCamera));
  k.Bind<GameLogic::GameSystem::GameSystemBuilder>().ToSelf().InSingletonScope();
  // Pet room: its root, builders and touch switch.
  BindView<PetRoom::PetRoomRootView>(k, *this, PetRoom::PetRoomRootViewTemplate());
  k.Bind<PetRoom::PetRoomCanvasBuilder>().ToSelf().InSingletonScope();
  BindView<PetRoom::FunctionUIView>(k, *this, PetRoom::FunctionUIViewTemplate());
  k.Bind<PetRoom::PetRoomEffectCanvasBuilder>().ToSelf().InSingletonScope();
  k.Bind<PetRoom::TouchScreenSwitcher>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetSlotSystem::ChangePetSlotRegulator>().ToSelf().InSingletonScope();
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
  k.Bind<GameLogic::RewardSystem::StatementPresenter>().ToSelf().InSingletonScope();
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
  // UI shell: tips and dialogs, item and intimacy views, hot keys, debug views.
  BindView<GameUI::ItemExplanationTipView>(k, *this, GameUI::ItemExplanationTipViewTemplate());
  BindView<GameUI::SpecifyTipView>(k, *this, GameUI::SpecifyTipViewTemplate());
  BindView<GameUI::PurchaseSpecifyTipView>(k, *this, GameUI::PurchaseSpecifyTipViewTemplate());
  ToTemplate(k.Bind<GameUI::AllocationTipView>(), GameUI::AllocationTipViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, GameUI::AllocationTipView& view) {
        view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  k.Bind<GameUI::AllocationTipModel>().ToSelf().InSingletonScope();
  k.Bind<GameUI::AllocationTipPresenter>().ToSelf().InSingletonScope();
  BindView<GameUI::IUnlockTipView>(k, *this, GameUI::UnlockTipViewTemplate());
  BindView<GameUI::IConfirmTipView>(k, *this, GameUI::ConfirmTipViewTemplate());
  BindView<GameUI::BlackBoundaryView>(k, *this, GameUI::BlackBoundaryViewTemplate());
  BindView<GameUI::IHotKeyButtonView>(k, *this, GameUI::HotKeyButtonViewTemplate());
  BindView<GameUI::HotKeyUIView>(k, *this, GameUI::HotKeyUIViewTemplate());
  BindView<GameUI::UIDebugView, Logging::AdsUIDebugView>(k, *this, GameUI::UIDebugViewTemplate());
  // What the back key closes: the board, the daily panel, the activity menu and the pet card.
  k.Bind<GameLogic::RewardSystem::AnnouncementFacade>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::DailyRewardFacade>().ToSelf().InSingletonScope();
  k.Bind<PetRoom::ActivityButtonPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetSlotSystem::SwitchRoomFacade>().ToSelf().InSingletonScope();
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
    kernel.Bind<GetPetRoomInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<GetServerInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<GetPlayerOwnedBGObjectInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<PetRoomInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<PlayerOwnedBgObjectInfoInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<PetStatusInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<ActivityButtonFacade>().ToSelf().InSingletonScope();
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
