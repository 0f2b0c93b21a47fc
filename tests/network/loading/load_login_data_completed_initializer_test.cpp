// The loading end in its fixed order: the room's level setting, the feature initialisers in their four
// groups, the tutorial switches, the tutorial starts, the room's "Init", the settings' server version, the
// ads, the bar, the login sounds, and the player counts as entered.
#include "network/loading/load_login_data_completed_initializer.h"

#include <gtest/gtest.h>

#include "apparel/pet_apparel_info_temp_holder.h"
#include "engine/container/kernel.h"
#include "engine/core/runtime.h"
#include "engine/device/url_opener.h"
#include "facilities/facility/scene_object_catalogue.h"
#include "facilities/facility_initializers.h"
#include "framework/application_folders.h"
#include "framework/audio/audio_modules.h"
#include "framework/audio/audio_players.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localdata/audio_mute_records.h"
#include "framework/statemachine/state_machine.h"
#include "framework/templates/template_binding.h"
#include "network/holders/protocol_holders.h"
#include "network/login/game_version_getter.h"
#include "network/login/player_login_checker.h"
#include "network/serverdata/client_login_time.h"
#include "network/serverdata/persistent_data_steps.h"
#include "petroom/definitions/pet_room_loaders.h"
#include "petroom/fake_activity_menu_view.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_model.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/touching/touch_ray_cast.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petslots/change_pet_slot_regulator.h"
#include "petslots/localdata/pet_award_credit_records.h"
#include "petslots/select_pet_content.h"
#include "shop/definitions/purchase_limit_setting_table.h"
#include "shop/localdata/shop_records.h"
#include "support/achievement_fakes.h"
#include "support/ads_fakes.h"
#include "support/apparel_fakes.h"
#include "support/facility_fakes.h"
#include "support/recording_change_pet_slot.h"
#include "support/recording_currency.h"
#include "support/recording_day_clocks.h"
#include "support/recording_lock_pet_slot_facade.h"
#include "support/recording_select_pet.h"
#include "support/recording_touch_ray_cast.h"
#include "support/reward_fakes.h"
#include "support/room_cats.h"
#include "support/shop_fakes.h"
#include "support/slot_strip.h"
#include "support/test_folders.h"
#include "support/tutorial_fakes.h"
#include "ui/backkey/escape_observers.h"
#include "ui/cameras/camera_rig.h"
#include "ui/currency/currency_tags.h"
#include "ui/settings/setting_ui.h"
#include "ui/widgets/loading_bar.h"

namespace {

using namespace GameNetwork;
using Strings = std::vector<std::string>;

// Starts as shown, as the bar is when the loading end begins. Were it to start hidden, the final
// check would pass even if nobody called Hide.
struct NoLoadingBarView : GameUI::ILoadingBarView {
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  void SetProgressPercentage(float) override {}
  void SetProgressAmount(const std::string&) override {}
  bool shown = true;
};

// The settings window as far as the loading end reaches it: its lines.
struct RecordingSettingView : GameUI::ISettingUIView {
  explicit RecordingSettingView(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  // This and the other click registrations hand back an empty subscription and drop the callback,
  // so no click can reach the settings code during the run.
  Engine::Subscription RegisterClickBackgroundToggleEvent(std::function<void()>) override { return {}; }
  Engine::Subscription RegisterClickEffectToggleEvent(std::function<void()>) override { return {}; }
  Engine::Subscription RegisterClickFanPageEvent(std::function<void()>) override { return {}; }
  Engine::Subscription RegisterClickTermsOfServiceEvent(std::function<void()>) override { return {}; }
  Engine::Subscription RegisterClickPrivacyPolicyEvent(std::function<void()>) override { return {}; }
  Engine::Subscription RegisterClickReportEvent(std::function<void()>) override { return {}; }
  Engine::Subscription RegisterClickExitEvent(std::function<void()>) override { return {}; }
  // The id is left out of the recorded line, so the expected list shows when the id is set without
  // depending on its value.
  void SetPlayerId(const std::string&, const std::string&) override {
    recorder_->Record("SettingUIView.SetPlayerId");
  }
  void SetAppId(const std::string&, const std::string&) override {}
  // Title and value are joined with nothing between them, so the line shows the text as the player
  // would read it: version 1.0.0 gives "SetServerVersion(ServerVersion : 1.0.0)".
  void SetServerVersion(const std::string& title, const std::string& value) override {
    recorder_->Record("SettingUIView.SetServerVersion(" + title + value + ")");
  }
  void PlayIconButtonClickSound() override {}
  void PlayExitButtonClickSound() override {}
  void PlayOpenWindowSound() override {}
  void Show() override {}
  void Hide() override {}
  void PlayOpenSwitchSound() override {}
  void PlayCloseSwitchSound() override {}
  void SetEffectToggleStatus(bool) override {}
  void SetBgmToggleStatus(bool) override {}

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

using TestSupport::RecordingPetStatusInitializer;
// The coin-yield store, noting when the login fills it.
struct RecordingAwardCreditHolder : GameLogic::PetSlotSystem::IPetAwardCreditStatusLocalTxtHolder {
  using Status = GameLogic::PetSlotSystem::PetAwardCreditStatus;
  // The recorder is shared with the other fakes, which places the filling of this store among the
  // calls of the other features.
  explicit RecordingAwardCreditHolder(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder(std::move(recorder)) {}
  void SetReader(std::shared_ptr<GameLogic::PetSlotSystem::IPetAwardCreditStatusLocalTxtReader>) override {}
  void OverridePetsAwardCreditStatus(std::vector<Status>) override {}
  // Records only the number of cats, and drops the time so that the line does not change with the
  // clock. An empty cat list gives "ReadData(0)", the line the test expects.
  void ReadData(const std::vector<GameNetwork::PetState>& pets, GameFramework::DateTime) override {
    recorder->Record("PetAwardCreditStatusLocalTxtHolder.ReadData(" + std::to_string(pets.size()) + ")");
  }
  void RewritePetAwardCreditStatus(const Status&) override {}
  void SetPetAwardCreditTimer(const GameLogic::PetSlotSystem::ResetAwardCreditTimerData&) override {}
  // Returns a reference to the field, which nothing here fills, so callers see an empty list that
  // stays valid as long as this holder lives.
  const std::vector<Status>& GetPetsAwardCreditStatus() override { return statuses; }
  // Any pet id gets a default status, so a caller cannot tell a known cat from an unknown one
  // here.
  Status GetPetAwardCreditStatus(int) override { return {}; }
  std::shared_ptr<TestSupport::CallRecorder> recorder;
  std::vector<Status> statuses;
};

// A room machine whose "Init" enters a state that records the transition.
struct RecordingRoomState : GameFramework::StateMachineSystem::State {
  // The recorder may be null, but only for a state that is never entered, because OnEnter uses it
  // without asking.
  explicit RecordingRoomState(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder(std::move(recorder)) {}
  void OnEnter() override { recorder->Record("PetRoomStateMachine.Transit(Init)"); }
  void OnUpdate() override {}
  void OnLeave() override {}
  std::shared_ptr<TestSupport::CallRecorder> recorder;
};

// Builds a machine of two states in which "Init" is the sole transition. The line
// "PetRoomStateMachine.Transit(Init)" can therefore come only from that trigger, which lets the
// test place it among the other calls.
std::shared_ptr<GameFramework::StateMachineSystem::StateMachine> RecordingRoomMachine(
    std::shared_ptr<TestSupport::CallRecorder> recorder) {
  auto machine = std::make_shared<GameFramework::StateMachineSystem::StateMachine>();
  // Gets no recorder, because it is only the starting point and no transition leads back to it.
  auto idle = std::make_shared<RecordingRoomState>(nullptr);
  auto enter = std::make_shared<RecordingRoomState>(std::move(recorder));
  machine->AddState(idle);
  machine->AddState(enter);
  machine->SetInitState(idle);
  // The trigger name has to match the one the loading end sends. With another name the machine
  // would stay idle and the line would be missing from the list.
  machine->AddTransition(idle, "Init", enter);
  return machine;
}

// The other features' parts of the loading end, as the test's own recording fakes.
void BindLoadingEndFakes(Engine::DI::Kernel& kernel, const std::shared_ptr<TestSupport::CallRecorder>& r) {
  namespace Facilities = GameLogic::FacilitySystem;
  namespace Rewards = GameLogic::RewardSystem;
  namespace Apparel = GameLogic::ApparelSystem;
  namespace Ads = GameLogic::AdsSystem;
  using namespace TestSupport;
  // The milestone facade has a binding helper of its own, but it is given the same recorder as the
  // rest.
  BindFakeMileStoneFacade(kernel, r);
  // From here on each fake takes the place of the real type named first and gets the shared
  // recorder. One recorder for all of them is what turns calls from separate features into a
  // single ordered list, so a fake with its own recorder would drop out of the comparison.
  BindFake<Rewards::AnnouncementInitializer, FakeAnnouncementInitializer>(kernel, r);
  BindFake<Rewards::AnnouncementFacade, FakeAnnouncementFacade>(kernel, r);
  BindFake<Rewards::SeasonPassFacade, FakeSeasonPassFacade>(kernel, r);
  BindFake<Apparel::PetApparelInitializer, FakePetApparelInitializer>(kernel, r);
  BindFake<Apparel::NewApparelHintStatusHandler, FakeNewApparelHintStatusHandler>(kernel, r);
  BindFake<Apparel::NewApparelHintRegulator, FakeNewApparelHintRegulator>(kernel, r);
  BindFake<Apparel::ApparelUIFacade, FakeApparelUIFacade>(kernel, r);
  // The facility parts follow each other in the model group and the view group of the expected
  // list. The order of the bindings here has no bearing on that, since only the order of the calls
  // is recorded.
  BindFake<Facilities::PlayerOwnedFacilityInfoInitializer, FakePlayerOwnedFacilityInfoInitializer>(kernel, r);
  BindFake<Facilities::GetPlayerAreaSlotInfoInitializer, FakeGetPlayerAreaSlotInfoInitializer>(kernel, r);
  BindFake<Facilities::NewFacilityAreaHintRecorder, FakeNewFacilityAreaHintRecorder>(kernel, r);
  BindFake<Facilities::BackgroundBagPresenter, FakeBackgroundBagPresenter>(kernel, r);
  BindFake<Facilities::AreaButtonInitializer, FakeAreaButtonInitializer>(kernel, r);
  BindFake<Facilities::FacilityStoreSetter, FakeFacilityStoreSetter>(kernel, r);
  BindFake<Facilities::BackgroundStoreSetter, FakeBackgroundStoreSetter>(kernel, r);
  BindFake<Facilities::FacilityHintViewHandler, FakeFacilityHintViewHandler>(kernel, r);
  BindFake<Facilities::NewFacilityHintHandler, FakeNewFacilityHintHandler>(kernel, r);
  BindFake<GameLogic::AchievementSystem::CheckAchievementStatusCommand, FakeCheckAchievementStatusCommand>(
      kernel, r);
  BindFake<GameLogic::AchievementSystem::DailyAchievementRecordFacade, FakeDailyAchievementRecordFacade>(
      kernel, r);
  // The ads are reached at two points: the button set-up and its timer run among the view data,
  // while the presenter and the platform switcher come at the very end, after the server version
  // is set.
  BindFake<Ads::AdsUIInitializer, FakeAdsUIInitializer>(kernel, r);
  BindFake<Ads::AdsUIButtonTimer, FakeAdsUIButtonTimer>(kernel, r);
  BindFake<Ads::AdsUIPresenter, FakeAdsUIPresenter>(kernel, r);
  BindFake<Ads::AdsPlatformSwitcher, FakeAdsPlatformSwitcher>(kernel, r);
  BindFake<GameLogic::IAPSystem::PlayerItemCountInitializer, FakePlayerItemCountInitializer>(kernel, r);
  // Its calls appear in the expected list as CheckToStart(3) and then CheckToStart(4), between the
  // cat switches and the room's "Init".
  BindFake<GameLogic::TutorialSystem::TutorialChecker, FakeTutorialChecker>(kernel, r);
}

// Binds everything the loading end asks for, runs it once and compares the complete call list,
// then checks the effects that leave no line in it: the sound object, the bar, the player's entry
// and the upgrade amounts.
TEST(LoadLoginDataCompletedInitializer, RunsTheLoadingEndInItsOrder) {
  // Declared before the kernel and so destroyed after it. The kernel holds it without owning it,
  // so it must not go first.
  Engine::Runtime runtime;
  auto kernelOwner =
      std::make_shared<Engine::DI::Kernel>();  // not strict: the recording stand-ins are made as asked for
  Engine::DI::Kernel& kernel = *kernelOwner;
  // The one list that all fakes write to. Its order is the result under test.
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  // Kept as a local besides being bound below, so that the test can ask it at the end whether it
  // was hidden.
  auto bar = std::make_shared<NoLoadingBarView>();
  // Bound as a constant so that fakes the kernel builds itself, such as the lock slot facade
  // below, receive this recorder and not a new one.
  kernel.Bind<TestSupport::CallRecorder>().ToConstant(recorder);
  BindLoadingEndFakes(kernel, recorder);
  TestSupport::BindRecordingDayClocks(kernel, recorder);
  kernel.Bind<GameLogic::LittlePirrinGame::GameCurrencyDisplayer>().ToConstant(
      std::make_shared<TestSupport::RecordingCurrencyDisplayer>(recorder));
  // Bound by type, unlike its neighbours: the kernel constructs it when asked and supplies the
  // recorder bound above.
  kernel.Bind<GameLogic::PetSlotSystem::ILockPetSlotFacade>().To<TestSupport::RecordingLockPetSlotFacade>();
  TestSupport::BindRecordingSelectPet(kernel);
  // The cats' views come from a recording template, which is where the "PetView" line in the
  // expected list comes from.
  TestSupport::RoomCats cats(runtime, 1, GameLogic::PetRoomSystem::ShippedPetPersonalities(),
                             TestSupport::RecordingPetRootTemplate(recorder));
  // The same container goes to the status initialiser below, so the steps that act on the cats all
  // meet the same ones.
  kernel.Bind<GameLogic::PetRoomSystem::CompositePetViewContainer>().ToConstant(cats.container);
  kernel.Bind<GameLogic::PetRoomSystem::TouchRayCast>().ToConstant(
      std::make_shared<TestSupport::RecordingTouchRayCast>(recorder));
  kernel.Bind<GameLogic::PetRoomSystem::PetStatusInitializer>().ToConstant(
      std::make_shared<RecordingPetStatusInitializer>(cats.container, recorder));
  // The condition limits this machine to targets tagged for the pet room. Another state machine
  // asked for without that tag does not get it, so it cannot add a false "Init" line.
  kernel.Bind<GameFramework::StateMachineSystem::StateMachine>()
      .ToConstant(RecordingRoomMachine(recorder))
      .WhenTargetHas<GameLogic::PetRoomSystem::PetRoomStateMachine>();
  // The runtime lives on this function's stack, so the pointer must not delete it when the kernel
  // lets go.
  kernel.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
  TestSupport::BindSlotStrip(kernel, runtime);
  TestSupport::LoadRoomCameras(runtime, kernel);
  kernel.Bind<GameFramework::ApplicationFolders>().ToConstant(
      std::make_shared<GameFramework::ApplicationFolders>());
  // Has to be the local bar itself. If the kernel made another view, the final check would look at
  // one that nobody hides.
  kernel.Bind<GameUI::ILoadingBarView>().ToConstant(bar);
  kernel.Bind<GameLogic::PetSlotSystem::ISelectPetContent>().To<GameLogic::PetSlotSystem::SelectPetContent>();
  kernel.Bind<IGetSceneObjectDefineTableProtocolHolder>()
      .To<GameLogic::FacilitySystem::GetSceneObjectDefineTableProtocolHolder>();
  GameFramework::TemplateBindingExtension::ToTemplate(
      kernel.Bind<GameLogic::PetRoomSystem::IPetRoomLevelUIView>(),
      GameLogic::PetRoomSystem::PetRoomLevelUiViewTemplate(), "test")
      .InSingletonScope();
  // The room level table of one row.
  TestSupport::TestFolders folders;
  // Loaded here and bound already filled, so the level step finds its row when the loading end
  // asks for it.
  auto roomLevels = std::make_shared<GameLogic::PetRoomSystem::PetRoomLevelLoader>(
      kernel.Get<GameFramework::CsvTableLoader>());
  // One row for Id 0 with the amounts 3 and 5. The loading end has to carry them into the room
  // model, where the last expectation finds {3, 5}.
  roomLevels->Load(TestSupport::TestFolders::Write(folders.Asset("/PetRoomLevel.csv"), "Id,L1,L2\n0,3,5\n"));
  kernel.Bind<GameLogic::PetRoomSystem::PetRoomLevelLoader>().ToConstant(roomLevels);
  // The activity menu the tutorial's camera check may close.
  kernel.Bind<GameLogic::PetRoomSystem::IActivityMenuView>().ToConstant(
      std::make_shared<TestSupport::FakeActivityMenuView>(recorder));
  // The flag version of the room block stands in for the real one, as the room parts ask for this
  // interface.
  kernel.Bind<GameUI::IPetRoomBlock>().ToConstant(std::make_shared<TestSupport::FlagPetRoomBlock>());
  // In singleton scope because the test fetches the model again after the run. Without it the
  // kernel would hand out a fresh model and the upgrade amounts set by the loading end would be
  // lost to the check.
  kernel.Bind<GameLogic::PetRoomSystem::IPetRoomModel>()
      .To<GameLogic::PetRoomSystem::PetRoomModel>()
      .InSingletonScope();
  kernel.Bind<IClientLoginTimeLocalTxtHolder>().To<ClientLoginTimeLocalTxtHolder>().InSingletonScope();
  kernel.Bind<IClientLoginTimeLocalTxtReader>().To<ClientLoginTimeLocalTempReader>().InSingletonScope();
  kernel.Bind<GameLogic::IAPSystem::IPurchaseProductLimitHolder>()
      .To<GameLogic::IAPSystem::PurchaseProductLimitHolder>()
      .InSingletonScope();
  kernel.Bind<GameLogic::IAPSystem::IPurchaseProductLimitLocalTxtReader>()
      .To<GameLogic::IAPSystem::PurchaseProductLimitTempReader>()
      .InSingletonScope();
  kernel.Bind<GameLogic::IAPSystem::PurchaseLimitSettingTable>().ToSelf().InSingletonScope();
  // The version is set on this holder before the run and read during it, so both requests to the
  // kernel have to give the same instance.
  kernel.Bind<GetServerInfoProtocolHolder>().ToSelf().InSingletonScope();
  // Gives the loading end the recording store in place of the real one, so the step that fills it
  // leaves its "ReadData(0)" line.
  kernel.Bind<GameLogic::PetSlotSystem::IPetAwardCreditStatusLocalTxtHolder>().ToConstant(
      std::make_shared<RecordingAwardCreditHolder>(recorder));
  // The test asks this checker after the run whether the player has entered, which is only
  // meaningful if it is the instance the loading end marked.
  kernel.Bind<PlayerLoginChecker>().ToSelf().InSingletonScope();
  // The cats' login steps, real, over an empty cat list.
  kernel.Bind<GameLogic::ApparelSystem::IPetApparelInfoTempHolder>().ToConstant(
      std::make_shared<TestSupport::RecordingPetApparelInfoTempHolder>());
  kernel.Bind<GameLogic::PetSlotSystem::ChangePetSlotRegulator>().ToConstant(
      std::make_shared<TestSupport::RecordingChangePetSlotRegulator>());
  kernel.Bind<AddPlayerPetIntimacyProtocolHolder>().ToConstant(
      std::make_shared<AddPlayerPetIntimacyProtocolHolder>());
  // Shares the recorder, so its two lines, the player id among the view data and the server
  // version after the room's "Init", show how far apart the settings window is served.
  kernel.Bind<GameUI::ISettingUIView>().ToConstant(std::make_shared<RecordingSettingView>(recorder));
  kernel.Bind<IGameVersionGetter>().To<GameVersionGetter>().InSingletonScope();
  kernel.Bind<GameFramework::IAudioMuteLocalTxtHolder>()
      .To<GameFramework::AudioMuteLocalTxtHolder>()
      .InSingletonScope();
  kernel.Bind<GameFramework::IAudioMuteLocalTxtReader>()
      .To<GameFramework::AudioMuteLocalTempReader>()
      .InSingletonScope();
  kernel.Bind<Engine::IUrlOpener>().ToConstant(std::make_shared<Engine::UrlOpener>());
  using GameFramework::TemplateBindingExtension;
  TemplateBindingExtension::ToTemplate(kernel.Bind<GameFramework::Audio::BGMPlayer>(),
                                       GameFramework::Audio::BGMPlayerTemplate(), "test");
  TemplateBindingExtension::ToTemplate(kernel.Bind<GameFramework::Audio::SoundPlayer>(),
                                       GameFramework::Audio::SoundPlayerTemplate(), "test");
  // The currency bar's counters under their tags; the bar's layouts as a call log (bound above).
  using GameLogic::LittlePirrinGame::GameCurrencyPresenter;
  // One type is bound four times, and the tag on the asking target picks the binding. Each tag has
  // a singleton of its own, so coins, diamonds, yarn and silver vine keep separate counters while
  // every target with the same tag shares one.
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
  // Default constructed, with nothing added by the test, so players built from these packages have
  // no clips from here.
  kernel.Bind<GameFramework::Audio::BGMPackage>().ToConstant(
      std::make_shared<GameFramework::Audio::BGMPackage>());
  kernel.Bind<GameFramework::Audio::SoundPackage>().ToConstant(
      std::make_shared<GameFramework::Audio::SoundPackage>());
  // Must happen before the run: the settings line in the expected list ends in this "1.0.0".
  kernel.Get<GetServerInfoProtocolHolder>()->SetServerVersion("1.0.0");

  // Plays the login scene's leftover sound object. The pointer is used again after the run to ask
  // whether it was destroyed, so it relies on the runtime still holding the object at that time.
  Engine::GameObject* loginSound = &runtime.CreateObject("LoginSoundPlayer");
  // A singleton, so the listener registered next sits on the same observer that the loading end
  // would use to start the tutorial mode.
  kernel.Bind<GameUI::TutorialEscapeObserver>().ToSelf().InSingletonScope();
  // No "StartTutorial" line is expected, and this listener is what gives its absence a meaning: a
  // start would be recorded and break the comparison. The subscription is held in a local so that
  // it lasts through the run.
  auto tutorialStarted = kernel.Get<GameUI::TutorialEscapeObserver>()->RegisterOnTutorialStartEvent(
      [recorder] { recorder->Record("TutorialEscapeObserver.StartTutorial"); });
  // The Get builds the whole object tree from the bindings, so all of them have to be made by now.
  // The call itself has to do its work before it returns, as the checks follow with no frame in
  // between.
  kernel.Get<LoadLoginDataCompletedInitializer>()->OnLoadingGameCompleted();

  // The full list is compared, so an additional, missing or moved call fails as well as a wrong
  // argument. A step added to the loading end needs its line at the exact place where it runs.
  EXPECT_EQ(
      recorder->Calls(),
      (Strings{
          // Date data.
          "NewDateTimeCalculator.WriteNewDateFileAfterCheck", "NewHourFacade.WriteNewHourFileAfterCheck",
          // Model data.
          "LockPetSlotFacade.InitializeSelectPetSlotStatus", "MileStoneFacade.InitializeMileStoneUI",
          "PetApparelInitializer.InitializePetApparelData", "PetAwardCreditStatusLocalTxtHolder.ReadData(0)",
          "PlayerOwnedFacilityInfoInitializer.InitializePlayerOwnedFacilityInfo",
          "GetPlayerAreaSlotInfoInitializer.InitializeGetPlayerAreaSlotInfoReceiverData",
          "NewFacilityAreaHintRecorder.InitializeNewFacilityHintStatusData",
          "BackgroundBagPresenter.SetBag(0)", "PetStatusInitializer.InitializePetBoundaryToArea0",
          "PetStatusInitializer.InitializeAllPetStatus",
          "AnnouncementInitializer.InitializeAnnouncementInfoData",
          // View data.
          "AreaButtonInitializer.SetFunctionButtonActive",
          "NewApparelHintStatusHandler.InitializeNewApparelHintStatusData", "SettingUIView.SetPlayerId",
          "FacilityStoreSetter.SetUp", "BackgroundStoreSetter.SetUp",
          "FacilityHintViewHandler.CheckFacilityButtonHintActive", "CheckAchievementStatusCommand.Execute",
          "NewDateInvoker.ResetNewDateTimer", "AdsUIInitializer.InitializeAdButtonActive",
          "AdsUIButtonTimer.StartTimer", "ApparelUIFacade.ClosePetCustomizeCamera",
          "NewFacilityHintHandler.CheckNewFacilityHintActivation",
          "DailyAchievementRecordFacade.RegisterOnNewDayArriveEvent",
          "PlayerItemCountInitializer.InitializePlayerItemCount",
          "SeasonPassFacade.InitializeSeasonPassInfoHint", "GameCurrencyDisplayer.EnterPetRoom",
          "NewHourFacade.ResetNewHourTimer",
          // No pet list: pet 0 counts as level 0, which no section starts for, so the back key stays free.
          "SelectPetFacade.SelectPet(0)", "PetView.ClosePetColliders", "TutorialChecker.CheckToStart(3)",
          "TutorialChecker.CheckToStart(4)", "PetRoomStateMachine.Transit(Init)",
          "SettingUIView.SetServerVersion(ServerVersion : 1.0.0)", "AdsUIPresenter.SelectAdType(2)",
          "AdsUIPresenter.InitializeAds", "AdsPlatformSwitcher.Initialize"}));
  // The login scene's sound objects are gone.
  EXPECT_TRUE(loginSound->IsDestroyed());
  // The view began as shown, so false here proves that the loading end hid it.
  EXPECT_FALSE(bar->shown);
  EXPECT_TRUE(kernel.Get<PlayerLoginChecker>()->IsPlayerEnterScene());
  // The upgrade setting is read through the concrete model, and the cast holds because the
  // interface is bound to PetRoomModel above. Changing that binding means changing this cast too.
  // The expected 3 and 5 are the L1 and L2 cells of the row for Id 0.
  EXPECT_EQ(std::static_pointer_cast<GameLogic::PetRoomSystem::PetRoomModel>(
                kernel.Get<GameLogic::PetRoomSystem::IPetRoomModel>())
                ->GetUpgradeSetting()
                .upgradeAmounts,
            (std::vector<int>{3, 5}));
}

}  // namespace
