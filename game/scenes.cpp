/*
 * Assembles three scenes from modules: each builder creates a root object, gives it a composition
 * root component and adds the modules whose bindings that scene needs. RegisterScenes is the entry
 * point and gives the scene manager one lambda per scene; when called, a lambda rebuilds the
 * settings and runs its builder. AddSharedModules holds what the login and main scenes have in
 * common, while the facility edit scene lists its own smaller set. A class used in several scenes
 * therefore needs its dependencies bound on each of their roots.
 */
#include "game/scenes.h"

#include "achievements/achievement_loader_module.h"
#include "achievements/achievement_login_module.h"
#include "achievements/achievement_module.h"
#include "achievements/achievement_progress_module.h"
#include "achievements/record_achievement_module.h"
#include "ads/ads_system_module.h"
#include "ads/localdata/ads_records.h"
#include "apparel/apparel_login_module.h"
#include "apparel/apparel_module.h"
#include "apparel/photos/photo_mode.h"
#include "bubbles/conversation/pet_conversation_module.h"
#include "bubbles/pet_bubble_module.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "facilities/areas/area_unlock_module.h"
#include "facilities/backgrounds/background_module.h"
#include "facilities/facility/facility_edit_scene.h"
#include "facilities/facility/facility_module.h"
#include "facilities/facility_login_module.h"
#include "framework/application/exit_game.h"
#include "framework/application/time_scale.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_modules.h"
#include "framework/localization/localization_module.h"
#include "game/application/application_quit.h"
#include "game/composition_roots.h"
#include "game/definitions/game_definition_data_loader_module.h"
#include "game/facility_edit_scene_module.h"
#include "game/localdata/game_local_txt_holder_module.h"
#include "game/localdata/io_module.h"
#include "game/login_scene_module.h"
#include "game/platform_module.h"
#include "game/procedure_module.h"
#include "game/serverdata/reader_switch_module.h"
#include "network/analytics/analytic_module.h"
#include "network/binding/record_login_change_account_tool.h"
#include "network/binding/third_party_login_tools.h"
#include "network/loading/login_modules.h"
#include "network/login/game_version_module.h"
#include "network/login/login_modules.h"
#include "network/login/login_page_view_module.h"
#include "network/login/play_login_audio_tool.h"
#include "network/protocol/protocol_layer_module.h"
#include "network/queued/queued_step_module.h"
#include "network/serverdata/client_login_time.h"
#include "network/serverdata/server_data_module.h"
#include "network/serverdata/server_version.h"
#include "petroom/awards/common_award_module.h"
#include "petroom/pet_room_model_module.h"
#include "petroom/pet_room_module.h"
#include "petroom/pet_setting_module.h"
#include "petroom/roomlevel/pet_room_level_module.h"
#include "petroom/statemachine/pet_room_state_machine_module.h"
#include "petroom/views/pet_view_module.h"
#include "petslots/awardcredit/pet_award_credit_module.h"
#include "petslots/changing/change_pet_slot_module.h"
#include "petslots/gateway/select_game_module.h"
#include "petslots/select_pet_content_module.h"
#include "petslots/select_pet_module.h"
#include "petslots/statement/game_result_statement_module.h"
#include "pinball/pin_ball_scene_modules.h"
#include "rewards/announcement_module.h"
#include "rewards/daily_reward_module.h"
#include "rewards/milestone_module.h"
#include "rewards/new_date_module.h"
#include "rewards/season_pass_login_module.h"
#include "rewards/season_pass_module.h"
#include "rewards/special_award_card_module.h"
#include "rewards/treasure_box_data_module.h"
#include "rewards/treasure_box_module.h"
#include "shop/gacha/gasha_pon_module.h"
#include "shop/google_iap_module.h"
#include "shop/items/item_loader_module.h"
#include "shop/items/item_module.h"
#include "shop/localdata/shop_records.h"
#include "shop/shop_menu_module.h"
#include "shop/shop_menu_view_module.h"
#include "shop/store_goods_module.h"
#include "slotgame/animation/animation_module.h"
#include "slotgame/animation/animation_sounds.h"
#include "slotgame/animation/special_award_module.h"
#include "slotgame/award/auto_play.h"
#include "slotgame/award/award_drawer.h"
#include "slotgame/award/bar_round.h"
#include "slotgame/award/bet_amounts.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/award/fruit_award.h"
#include "slotgame/award/gold_round.h"
#include "slotgame/award/magnification_board.h"
#include "slotgame/award/magnification_tables.h"
#include "slotgame/award/probability_tables.h"
#include "slotgame/award/simple_award_drawers.h"
#include "slotgame/award/train_animation.h"
#include "slotgame/award/train_round.h"
#include "slotgame/betting/bet_module.h"
#include "slotgame/credit/credit_module.h"
#include "slotgame/game/feeding_intimacy.h"
#include "slotgame/game/game_setters.h"
#include "slotgame/game/game_states.h"
#include "slotgame/lamps/lamp_modules.h"
#include "slotgame/lamps/one_continuous_animator_set.h"
#include "slotgame/lamps/shooting_animators.h"
#include "slotgame/menu/adventure_menu_module.h"
#include "slotgame/shell/feeding.h"
#include "slotgame/shell/game_system_module.h"
#include "slotgame/shell/game_system_shell.h"
#include "slotgame/shell/little_game_cat.h"
#include "slotgame/shell/little_game_dialogs.h"
#include "slotgame/shell/little_pirrin_manual.h"
#include "slotgame/shell/statement_module.h"
#include "tutorial/teaching_module.h"
#include "ui/backkey/escape_key_system_module.h"
#include "ui/cameras/free_camera_module.h"
#include "ui/canvases/scene_builder_modules.h"
#include "ui/canvases/view_templates.h"
#include "ui/currency/player_currency_module.h"
#include "ui/debug/ui_debug_view.h"
#include "ui/network/network_connection_module.h"
#include "ui/network/network_panel_view.h"
#include "ui/settings/setting_ui.h"
#include "ui/ui_system_module.h"

namespace CatGame {
namespace {

// The modules both scenes hold: the platform, the connection panel's logic, what the login steps take of
// the features, files and texts, the protocol layer and the connection panel.
void AddSharedModules(Engine::GameObject& root, const SceneSettings& settings) {
  // The order is the PlatformModule constructor's, not that of SceneSettings: analytics comes
  // second here and fifth there. Missing analytics, ad networks, store or share sheet are replaced
  // by fakes when the module loads; the transport and the two sign-in services are bound just as
  // they are passed.
  root.AddComponent<PlatformModule>(settings.httpTransport, settings.analytics, settings.facebook,
                                    settings.signInWithApple, settings.googleAds, settings.vungleAds,
                                    settings.storePurchase, settings.shareSheet);
  // A module in this list reaches both the login and the main scene, so their builders must not
  // add it again. ServerDataModule, ReaderSwitchModule and DeviceIDModule are in both scenes too,
  // but each builder adds those itself.
  root.AddComponent<GameUI::NetworkConnectionModule>();
  root.AddComponent<GameLogic::PetSlotSystem::SelectPetContentModule>();
  root.AddComponent<GameLogic::ApparelSystem::ApparelLoginModule>();
  root.AddComponent<GameLogic::PetRoomSystem::PetRoomModelModule>();
  root.AddComponent<GameNetwork::GameVersionModule>();
  root.AddComponent<GameLogic::RewardSystem::SeasonPassLoginModule>();
  root.AddComponent<GameLogic::AchievementSystem::AchievementLoginModule>();
  root.AddComponent<GameFramework::IOModule>();
  root.AddComponent<GameLogic::AdsSystem::AdsSettingModule>();
  root.AddComponent<GameFramework::LocalizationModule>();
  GameNetwork::ProtocolLayerModule::Settings protocol;
  // An empty address means that none was given and leaves the default of Settings in place; any
  // other string replaces it.
  if (!settings.serverBaseAddress.empty()) protocol.serverBaseAddress = settings.serverBaseAddress;
  root.AddComponent<GameNetwork::ProtocolLayerModule>()->SetSettings(protocol);
  root.AddComponent<GameUI::NetworkDisconnectConfirmViewModule>();
}

// The clips the login views play (the headless engine's clips are names with a length).
std::shared_ptr<GameFramework::Audio::SoundPackage> LoginSounds() {
  std::vector<GameFramework::Audio::AudioClipData> clips;
  for (const char* name : {"Icon", "ScaleUI", "Yes", "No"}) {
    // The name is used twice, for the package's entry and for the clip itself: "Icon" gives an
    // entry named Icon holding a clip named Icon of length 0.5. A new sound for the login views
    // needs its name in the loop's list.
    clips.push_back({name, std::make_shared<Engine::AudioClip>(Engine::AudioClip{name, 0.5f})});
  }
  return std::make_shared<GameFramework::Audio::SoundPackage>(std::move(clips));
}

// Works in three stages: the root with its modules, then the recorders and sound players, then the
// server label. The second and third stages create their objects through the runtime and not under
// the root, which is what lets the recorders and players have a lifetime of their own.
void BuildLoginScene(Engine::Runtime& runtime, const SceneSettings& settings) {
  Engine::GameObject& root = runtime.CreateObject("LoginCompositionRoot");
  root.AddComponent<GameFramework::LoginCompositionRoot>();
  AddSharedModules(root, settings);
  root.AddComponent<GameLogic::FacilitySystem::FacilityLoginModule>();
  // Used whole here, while the main scene leaves four records out of the same module.
  root.AddComponent<GameFramework::GameLocalTxtHolderModule>();
  root.AddComponent<GameNetwork::ServerDataModule>();
  root.AddComponent<GameNetwork::ReaderSwitchModule>();
  root.AddComponent<GameFramework::TimeScaleModule>();
  // Gets the default templates from its constructor. Other views would need a SetTemplates call on
  // the component returned here, before the module loads.
  root.AddComponent<GameFramework::LoginSceneModule>();
  root.AddComponent<GameNetwork::LoginReceiverlModule>();
  root.AddComponent<GameNetwork::DeviceIDModule>();
  root.AddComponent<GameNetwork::ThirdPartyLoginToolModule>();
  // Kept across scene loads: the server data version, the bound flag and the login sounds, which the
  // main scene reads and then ends.
  GameNetwork::ServerVersionRecorder::Ensure(runtime);
  GameNetwork::LoginChangeAccountRecorder::Ensure(runtime);
  GameNetwork::LoginSoundPlayerTemplate(LoginSounds()).Instantiate(runtime);
  // Built like the short clips, from a name and a length, but with 60 in place of 0.5.
  GameNetwork::LoginBGMPlayerTemplate(std::make_shared<Engine::AudioClip>(Engine::AudioClip{"Login", 60}))
      .Instantiate(runtime);

  // Which server this run talks to, below the login page.
  Engine::GameObject& info = runtime.CreateObject("ServerInfoCanvas");
  info.AddComponent<Engine::RectTransform>();
  // A negative order sorts this canvas behind those with order 0 or higher.
  info.AddComponent<Engine::UI::Canvas>()->SetSortingOrder(-1);
  info.CreateChild("Server").AddComponent<Engine::UI::Text>()->SetText(
      settings.serverBaseAddress.empty() ? "no server" : "server " + settings.serverBaseAddress);
}

// Builds one root that carries the whole game. Beyond the shared list it adds the main loop's
// module, the data and interface modules, and then the features one by one. Because they all serve
// one main loop, leaving a feature out can break the loop's construction and not just that
// feature.
void BuildMainScene(Engine::Runtime& runtime, const SceneSettings& settings) {
  Engine::GameObject& root = runtime.CreateObject("MainCompositionRoot");
  root.AddComponent<GameFramework::MainCompositionRoot>();
  AddSharedModules(root, settings);
  // Binds MainGameLoop and six of the twelve objects its constructor takes. The other six, among
  // them the ads, pinball, purchase and game system procedures, must come from other modules on
  // this root, so check the loop's Inject list before removing one.
  root.AddComponent<GameFramework::ProcedureModule>();
  root.AddComponent<GameFramework::GameDefinitionDataLoaderModule>();
  root.AddComponent<GameNetwork::ServerDataModule>();
  root.AddComponent<GameNetwork::ReaderSwitchModule>();
  root.AddComponent<GameFramework::ApplicationEventModule>()->SetApplicationEventTrigger(
      GameFramework::ApplicationEventTriggerTemplate());
  root.AddComponent<GameFramework::TimeScaleModule>();
  root.AddComponent<GameNetwork::AnalyticModule>();
  root.AddComponent<GameUI::UISystemModule>();
  root.AddComponent<GameUI::EscapeKeySystemModule>();
  // Modules that need a view template get it through a setter on the component AddComponent
  // returns, in the same statement, so the template is in place before anything else is added.
  root.AddComponent<GameUI::GameLogicDebugModule>()->SetUIDebugView(GameUI::UIDebugViewTemplate());
  root.AddComponent<GameUI::PlayerCurrencyModule>();
  root.AddComponent<GameFramework::ExitGameModule>()->SetExitGameView(GameFramework::ExitGameViewTemplate());
  // The records whose features' modules this scene does not load; the modules above bind the others.
  root.AddComponent<GameFramework::GameLocalTxtHolderModule>()
      ->LeaveOut<GameNetwork::IClientLoginTimeLocalTxtHolder>()
      .LeaveOut<GameNetwork::IClientLastUpdateTimeLocalTxtHolder>()
      .LeaveOut<GameLogic::AdsSystem::IFeedRoomWatchAdRemainCountsLocalTxtHolder>()
      .LeaveOut<GameLogic::IAPSystem::IPurchaseProductLimitHolder>();
  // The facility edit scene adds this module and SoundModule as well, but not BGMModule. Anything
  // these two come to depend on must be bound there too, where far fewer modules are present.
  root.AddComponent<GameFramework::Audio::AudioModule>();
  root.AddComponent<GameFramework::Audio::BGMModule>();
  root.AddComponent<GameFramework::Audio::SoundModule>();
  root.AddComponent<GameUI::MainSceneBuilderModule>();
  root.AddComponent<GameUI::UIViewModule>();
  root.AddComponent<GameUI::StatementViewModule>();
  root.AddComponent<GameUI::ItemViewModule>();
  root.AddComponent<GameUI::MissionUIModule>();
  root.AddComponent<GameUI::SettingUIModule>();
  root.AddComponent<GameUI::FreeCameraModule>();
  // Login modules are needed after the login scene as well: NetworkProcedure, which the main loop
  // sets up, takes an ILoginPresenter in this scene.
  root.AddComponent<GameNetwork::LoginControlModule>();
  root.AddComponent<GameNetwork::LoginCommandModule>();
  root.AddComponent<GameNetwork::LoginReceiverlModule>();
  root.AddComponent<GameNetwork::LoginPageViewModule>();
  // The login scene holds FacilityLoginModule instead, and this scene does not add that one.
  root.AddComponent<GameLogic::FacilitySystem::FacilityModule>();
  root.AddComponent<GameLogic::FacilitySystem::BackgroundModule>();
  root.AddComponent<GameLogic::FacilitySystem::AreaUnLockModule>();
  root.AddComponent<GameLogic::FacilitySystem::MoveBoundaryModule>();
  // ApparelLoginModule is already on this root through the shared list, so the two fill the same
  // container. The achievement and season pass features are split in the same way, with a login
  // module there and the rest added below.
  root.AddComponent<GameLogic::ApparelSystem::ApparelModule>();
  // The device id and the request steps the features' classes take.
  root.AddComponent<GameNetwork::DeviceIDModule>();
  root.AddComponent<GameNetwork::QueuedStepModule>();
  root.AddComponent<GameLogic::IAPSystem::ShopMenuModule>();
  root.AddComponent<GameLogic::IAPSystem::ShopMenuViewModule>();
  root.AddComponent<GameLogic::IAPSystem::GaShaPonModule>();
  root.AddComponent<GameLogic::IAPSystem::StoreGoodsModule>();
  root.AddComponent<GameLogic::IAPSystem::GoogleIAPModule>();
  root.AddComponent<GameLogic::IAPSystem::ItemLoaderModule>();
  root.AddComponent<GameLogic::IAPSystem::ItemModule>();
  root.AddComponent<GameLogic::IAPSystem::ItemCommandModule>();
  root.AddComponent<GameLogic::AchievementSystem::AchievementLoaderModule>();
  root.AddComponent<GameLogic::AchievementSystem::AchievementProgressModule>();
  root.AddComponent<GameLogic::AchievementSystem::AchievementModule>();
  root.AddComponent<GameLogic::AchievementSystem::RecordAchievementModule>();
  root.AddComponent<GameLogic::PetSlotSystem::GameResultStatementModule>();
  root.AddComponent<GameLogic::PetSlotSystem::ChangePetSlotModule>();
  root.AddComponent<GameLogic::ApparelSystem::ScreenShotModule>();
  root.AddComponent<GameLogic::RewardSystem::SpecialAwardCardModule>();
  root.AddComponent<GameLogic::RewardSystem::NewDateModule>();
  root.AddComponent<GameLogic::RewardSystem::MileStoneModule>();
  root.AddComponent<GameLogic::RewardSystem::SeasonPassModule>();
  root.AddComponent<GameLogic::RewardSystem::TreasureBoxDataModule>();
  root.AddComponent<GameLogic::RewardSystem::DailyRewardModule>();
  root.AddComponent<GameLogic::RewardSystem::AnnouncementModule>();
  root.AddComponent<GameLogic::RewardSystem::TreasureBoxModule>();
  root.AddComponent<GameLogic::AdsSystem::AdsSystemModule>();
  root.AddComponent<GameLogic::AdsSystem::FeedRoomWatchAdModule>();
  root.AddComponent<GameLogic::TutorialSystem::TeachingModule>();
  root.AddComponent<GameLogic::TutorialSystem::BubbleGameTutorialSettingModule>();
  root.AddComponent<GameLogic::TutorialSystem::TreasureBoxSettingModule>();
  root.AddComponent<GameLogic::TutorialSystem::TutorialDrawerSettingModule>();
  // A helper adds the pinball modules to this root, so changes to that set belong in the helper.
  // MainGameLoop takes a PinBallGameLoop, which makes this call part of what the loop needs.
  GameLogic::PinBall::AddPinBallModules(root);
  root.AddComponent<GameLogic::PetBubbleSystem::PetBubbleModule>();
  root.AddComponent<GameLogic::PetBubbleSystem::PetConversationModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::ConverterModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::LampModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::BetModule>();
  root.AddComponent<GameLogic::AnimationSystem::AnimationModule>();
  root.AddComponent<GameLogic::AnimationSystem::NormalAnimationSoundModule>();
  root.AddComponent<GameLogic::AnimationSystem::OneContinuousAnimatorModule>();
  root.AddComponent<GameLogic::AnimationSystem::ShootingAnimatorModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::FeedSpecialAwardModule>();
  root.AddComponent<GameLogic::AnimationSystem::TrainAnimatorModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::LittlePirrinGameProbabilityLoaderModule>();
  root.AddComponent<GameLogic::DrawAwardSystem::DrawerSettingModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::SimpleAwardModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::MagAwardModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::GoldenAwardModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::BarAwardDrawerModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::TrainAwardModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::FruitAwardModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::DrawAwardModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::MagnificationModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::GamblingButtonsModule>();
  root.AddComponent<GameLogic::GameSystem::LittleGameDialogModule>();
  root.AddComponent<GameLogic::GameSystem::GameSystemModule>();
  root.AddComponent<GameLogic::GameSystem::GameScreenModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::FeedManualModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::LittleGameCatModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::FeedModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::LittlePirrinGameCreditModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::StatementModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::LittlePirrinGameProcedureModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::LittlePirrinGameStateMachineModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::LittlePirrinGameIntimacyModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::FeedRoomFrontBlockModule>();
  // This module, PetViewModule and HotKeyModule are also used by the facility edit scene. A new
  // dependency in any of them has to be bound there too, without the pet room modules that
  // surround them here.
  root.AddComponent<GameLogic::PetRoomSystem::PetSettingModule>();
  root.AddComponent<GameLogic::PetSlotSystem::PetAwardCreditModule>();
  root.AddComponent<GameLogic::PetRoomSystem::CommonAwardModule>();
  root.AddComponent<GameLogic::PetRoomSystem::PetRoomStateMachineModule>();
  root.AddComponent<GameLogic::PetRoomSystem::PetViewModule>();
  root.AddComponent<GameLogic::PetSlotSystem::SelectPetModule>();
  root.AddComponent<GameLogic::PetRoomSystem::PetRoomLevelModule>();
  root.AddComponent<GameLogic::PetRoomSystem::PetRoomModule>();
  root.AddComponent<GameLogic::PetRoomSystem::PetRoomUIModule>();
  root.AddComponent<GameLogic::PetSlotSystem::SelectGameModule>();
  root.AddComponent<GameLogic::LittlePirrinGame::AdventureMenuModule>();
  root.AddComponent<GameLogic::PetRoomSystem::HotKeyModule>();
}

// The facility edit mode: its own root and two modules, the shared services, files, sounds, cameras, cats
// and the protocol layer (which sends nothing here), and what the scene takes of the facility mode.
void BuildFacilityEditScene(Engine::Runtime& runtime, const SceneSettings& settings) {
  namespace Facilities = GameLogic::FacilitySystem;
  // This scene does not go through AddSharedModules; it takes four of that list's modules
  // directly: platform, files, protocol layer and disconnect dialog. A module added to the shared
  // list therefore does not appear here until it is added by hand.
  Engine::GameObject& root = runtime.CreateObject("FacilityTestCompositionRoot");
  root.AddComponent<Facilities::FacilityTestCompositionRoot>();
  // Repeats the call in AddSharedModules. The last four constructor parameters default to null, so
  // dropping one of them here would still compile, and the scene would quietly run on a fake of
  // its own.
  root.AddComponent<PlatformModule>(settings.httpTransport, settings.analytics, settings.facebook,
                                    settings.signInWithApple, settings.googleAds, settings.vungleAds,
                                    settings.storePurchase, settings.shareSheet);
  root.AddComponent<GameFramework::IOModule>();
  GameNetwork::ProtocolLayerModule::Settings protocol;
  // Follows the rule in AddSharedModules: an empty address keeps the default of Settings.
  if (!settings.serverBaseAddress.empty()) protocol.serverBaseAddress = settings.serverBaseAddress;
  root.AddComponent<GameNetwork::ProtocolLayerModule>()->SetSettings(protocol);
  root.AddComponent<GameUI::NetworkDisconnectConfirmViewModule>();
  root.AddComponent<GameFramework::Audio::AudioModule>();
  root.AddComponent<GameFramework::Audio::SoundModule>();
  root.AddComponent<GameUI::FreeCameraModule>();
  root.AddComponent<GameLogic::PetRoomSystem::HotKeyModule>();
  root.AddComponent<GameLogic::PetRoomSystem::PetSettingModule>();
  root.AddComponent<GameLogic::PetRoomSystem::PetViewModule>();
  root.AddComponent<Facilities::MoveBoundaryModule>();
  root.AddComponent<Facilities::FacilityEditModeModule>();
  root.AddComponent<Facilities::FacilityEditModeUIModule>();
  root.AddComponent<FacilityEditSceneModule>();
}

}  // namespace

// Takes the settings apart, stores them in a lambda that can put them together again, and
// registers a builder for each scene name. Nothing keeps a reference to the settings parameter, so
// the caller may destroy it once this returns. No scene is built by this function's own code; that
// happens when a registered lambda is called.
void RegisterScenes(Engine::Runtime& runtime, const SceneSettings& settings) {
  // The builders outlive the game's run; they must not keep the HTTP client (and its connections) alive.
  std::string server = settings.serverBaseAddress;
  // Whoever else holds the client decides how long it lives. While a builder runs, the settings
  // made for it hold a strong reference, and PlatformModule later passes its own copy to the
  // container and drops it. Between scenes the registered lambdas add nothing to the client's
  // count.
  std::weak_ptr<Engine::IHttpTransport> http = settings.httpTransport;
  // From here on the copies are strong, unlike the transport's, so these services live at least as
  // long as the registered builders. Every scene built from them shares the same instances.
  std::shared_ptr<Engine::IFacebookService> facebook = settings.facebook;
  std::shared_ptr<Engine::ISignInWithApple> apple = settings.signInWithApple;
  auto analytics = settings.analytics;
  auto googleAds = settings.googleAds;
  auto vungleAds = settings.vungleAds;
  auto storePurchase = settings.storePurchase;
  auto shareSheet = settings.shareSheet;
  // The captures are listed by name, so a new setting has to be added here as well as to the
  // locals above and the braces below. The server address is captured as its own string.
  auto current = [server, http, facebook, apple, analytics, googleAds, vungleAds, storePurchase, shareSheet] {
    // Values are matched by position and must follow the order of SceneSettings. The lock happens
    // on each call: with the client still alive it gives a strong reference, and after its release
    // it gives null, which then reaches PlatformModule as the transport.
    return SceneSettings{server,    http.lock(), facebook,      apple,     analytics,
                         googleAds, vungleAds,   storePurchase, shareSheet};
  };
  auto& scenes = runtime.GetSceneManager();
  // Each lambda owns a copy of current and calls it afresh for every build. The temporary settings
  // last until the builder returns, which is long enough for the references the builder takes. The
  // runtime comes in as an argument and is not captured.
  scenes.Register(kLoginSceneName, [current](Engine::Runtime& rt) { BuildLoginScene(rt, current()); });
  scenes.Register(kMainSceneName, [current](Engine::Runtime& rt) { BuildMainScene(rt, current()); });
  scenes.Register(kFacilityEditSceneName,
                  [current](Engine::Runtime& rt) { BuildFacilityEditScene(rt, current()); });
}

}  // namespace CatGame
