/*
 * Checks the order in which the pet room's features are set up and ticked, and what happens when a
 * step fails. The rig binds the procedure's collaborators in a container, a mix of real classes
 * and fakes that write their calls to one shared recorder, then loads the modules, sets up the
 * views and resolves the procedure last. Each test runs SetUp or OnUpdate on it and compares the
 * log with what is expected, where order counts as much as content. SetUp must have finished
 * before OnUpdate does anything.
 */
#include "petroom/pet_room_system_procedure.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "achievements/achievement_setter.h"
#include "apparel/apparel_room_setters.h"
#include "apparel/photos/finger_control_value.h"
#include "bubbles/pet_bubble_setters.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/facility_room_setters.h"
#include "framework/application/exit_game.h"
#include "framework/audio/audio_modules.h"
#include "framework/exceptions.h"
#include "framework/statemachine/state_machine.h"
#include "framework/templates/template_binding.h"
#include "petroom/activity/activity_menu_view.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/fake_activity_menu_view.h"
#include "petroom/function/function_ui_view.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/intro/intro_cameras.h"
#include "petroom/models/pet_model.h"
#include "petroom/models/pet_status.h"
#include "petroom/pet_info_finder.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_model.h"
#include "petroom/pet_room_module.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/roomlevel/pet_room_level_up_performance_event_setter.h"
#include "petroom/roomlevel/pet_room_presenter.h"
#include "petroom/touch/select_pet_touch.h"
#include "petroom/touching/touch_ray_cast.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petslots/gateway/select_game_module.h"
#include "petslots/gateway/select_game_view.h"
#include "petslots/select_pet_content.h"
#include "pinball/pin_ball_game_facade.h"
#include "rewards/announcements/announcement_board.h"
#include "rewards/daily_reward_facade.h"
#include "rewards/reward_room_setters.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "shop/gasha_pon_room_services.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "support/achievement_fakes.h"
#include "support/apparel_fakes.h"
#include "support/award_credit_store.h"
#include "support/bubble_fakes.h"
#include "support/call_recorder.h"
#include "support/facility_fakes.h"
#include "support/fakes.h"
#include "support/recording_change_pet_slot.h"
#include "support/recording_change_pet_slot_effect.h"
#include "support/recording_currency.h"
#include "support/recording_day_clocks.h"
#include "support/recording_lock_pet_slot_facade.h"
#include "support/recording_pet_card_view.h"
#include "support/recording_select_pet.h"
#include "support/recording_switch_room_facade.h"
#include "support/recording_touch_ray_cast.h"
#include "support/reward_fakes.h"
#include "support/room_cats.h"
#include "support/select_game_rig.h"
#include "support/shipped_texts.h"
#include "support/shop_fakes.h"
#include "support/slot_strip.h"
#include "support/tutorial_fakes.h"
#include "tutorial/tutorial_room_setters.h"
#include "ui/allocation/allocation_tip_presenter.h"
#include "ui/allocation/allocation_tip_view.h"
#include "ui/cameras/free_camera_module.h"
#include "ui/cameras/pet_camera.h"
#include "ui/cameras/pet_room_camera.h"
#include "ui/hotkeys/hot_key_commands.h"
#include "ui/hotkeys/hot_key_presenters.h"
#include "ui/hotkeys/hot_key_views.h"
#include "ui/settings/setting_ui.h"

namespace {

using Strings = std::vector<std::string>;
using GameLogic::PetRoomSystem::PetRoomSystemProcedure;

// The room machine's one state, writing on the call log.
class RecordingRoomState : public GameFramework::StateMachineSystem::State {
 public:
  // Shares the rig's recorder, so the machine's calls land in order among those of the other
  // features.
  explicit RecordingRoomState(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void SetUp() override { recorder_->Record("RoomState.SetUp"); }
  // Enter and leave stay silent, so the expected lists hold the machine's set-up and ticks alone.
  void OnEnter() override {}
  void OnUpdate() override { recorder_->Record("RoomState.OnUpdate"); }
  void OnLeave() override {}

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// The room's intro camera, its set-up on the call log.
class RecordingIntroVirtualCamera : public GameLogic::PetRoomSystem::IntroVirtualCamera {
 public:
  // Must be called before the camera is set up, because the hook below dereferences the recorder.
  // The camera is made by AddComponent without constructor arguments, so the recorder comes in
  // this way.
  void SetRecorder(std::shared_ptr<TestSupport::CallRecorder> recorder) { recorder_ = std::move(recorder); }

 protected:
  void SetUpHook_() override {
    // Logged before the base hook runs, so the entry marks the start of the step, ahead of
    // anything the real set-up does.
    recorder_->Record("IntroVirtualCamera.SetUp");
    IntroVirtualCamera::SetUpHook_();
  }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// The pin-ball game, never started here: its leave event never comes.
class IdlePinBallGame : public TestSupport::Fake<GameLogic::PinBall::PinBallGameFacade> {
 public:
  using Fake::Fake;
  // Would leave an entry in the log, so an unexpected start breaks the exact comparison of calls.
  void StartGame() override { Note_("StartGame"); }
  Engine::Subscription RegisterOnLeaveGameEvent(
      std::function<void(const GameLogic::PinBall::GameResult&)>) override {
    // An empty subscription: the handler passed in is not kept.
    return {};
  }
};

// The other features' room parts the procedure sets up and ticks, as the test's own recording fakes.
void BindRoomFeatureFakes(Engine::DI::Kernel& kernel, const std::shared_ptr<TestSupport::CallRecorder>& r) {
  namespace Facilities = GameLogic::FacilitySystem;
  namespace Rewards = GameLogic::RewardSystem;
  namespace Apparel = GameLogic::ApparelSystem;
  namespace Bubbles = GameLogic::PetBubbleSystem;
  namespace Tutorial = GameLogic::TutorialSystem;
  using TestSupport::BindFake;
  using TestSupport::LoopFake;
  using TestSupport::SetUpFake;
  using TestSupport::UpdateFake;
  // BindFake binds the service named first to the fake named second, all of them on the recorder
  // r. SetUpFake stands for parts that are only set up, UpdateFake for parts that are only ticked
  // and LoopFake for both; the expected lists below show the same split. Parts with other calls or
  // arguments have a fake of their own, such as this one, whose entry carries a number:
  // FacilitySetter.SetUp(10).
  BindFake<Facilities::FacilitySetter, TestSupport::FakeFacilitySetter>(kernel, r);
  BindFake<Facilities::EnterFacilityModeButtonSetter, SetUpFake<Facilities::EnterFacilityModeButtonSetter>>(
      kernel, r);
  // Ticked through AddTime and not OnUpdate, as the per-frame list shows.
  BindFake<Facilities::AreaUnLocker, TestSupport::FakeAreaUnLocker>(kernel, r);
  // Its tick is logged without a delta, unlike that of the bag setter on the next line.
  BindFake<Facilities::FacilityHomePageSetter, TestSupport::FakeFacilityHomePageSetter>(kernel, r);
  BindFake<Facilities::FacilityBagSetter, LoopFake<Facilities::FacilityBagSetter>>(kernel, r);
  // Appears in the per-frame list only; a set-up entry for it would fail the order test.
  BindFake<Facilities::FacilityPanelFacade, UpdateFake<Facilities::FacilityPanelFacade>>(kernel, r);
  BindFake<Facilities::RotateFacilityPresenter, SetUpFake<Facilities::RotateFacilityPresenter>>(kernel, r);
  BindFake<Facilities::BackgroundBagSetter, SetUpFake<Facilities::BackgroundBagSetter>>(kernel, r);
  BindFake<Facilities::BuildBgFactory, SetUpFake<Facilities::BuildBgFactory>>(kernel, r);
  BindFake<Facilities::BackgroundPanelHandler, UpdateFake<Facilities::BackgroundPanelHandler>>(kernel, r);
  BindFake<Facilities::RunToBgAreaSetter, SetUpFake<Facilities::RunToBgAreaSetter>>(kernel, r);
  BindFake<Facilities::FacilityMarkLockViewer, SetUpFake<Facilities::FacilityMarkLockViewer>>(kernel, r);
  BindFake<Facilities::SwitchAreaSetter, SetUpFake<Facilities::SwitchAreaSetter>>(kernel, r);
  BindFake<Rewards::MileStoneAwardWithdrawal, SetUpFake<Rewards::MileStoneAwardWithdrawal>>(kernel, r);
  BindFake<Rewards::SpecialAwardCardPresenter, TestSupport::FakeSpecialAwardCardPresenter>(kernel, r);
  BindFake<Rewards::DailyRewardUISetter, LoopFake<Rewards::DailyRewardUISetter>>(kernel, r);
  BindFake<Rewards::DailyRewardFacade, TestSupport::FakeDailyRewardFacade>(kernel, r);
  // This switch and the next leave no SetUp entry: the procedure picks one of their variants
  // instead, SwitchToLevelTreasureBox here and SwitchToNetworkTreasureBoxBuyer on the other.
  BindFake<Rewards::TreasureBoxGetterSwitchHandler, TestSupport::FakeTreasureBoxGetterSwitchHandler>(kernel,
                                                                                                     r);
  BindFake<Rewards::TreasureAwardAcquiredHandlerSwitcher,
           TestSupport::FakeTreasureAwardAcquiredHandlerSwitcher>(kernel, r);
  BindFake<Rewards::TreasureBoxPanelPresenter, LoopFake<Rewards::TreasureBoxPanelPresenter>>(kernel, r);
  BindFake<Rewards::AnnouncementSetter, SetUpFake<Rewards::AnnouncementSetter>>(kernel, r);
  BindFake<Rewards::AnnouncementFacade, TestSupport::FakeAnnouncementFacade>(kernel, r);
  BindFake<Rewards::AnnouncementContentPresenter, SetUpFake<Rewards::AnnouncementContentPresenter>>(kernel,
                                                                                                    r);
  BindFake<Rewards::SeasonPassFacade, TestSupport::FakeSeasonPassFacade>(kernel, r);
  BindFake<Rewards::SeasonPassCommonAwardSetter, SetUpFake<Rewards::SeasonPassCommonAwardSetter>>(kernel, r);
  BindFake<Apparel::PetApparelBagSetter, SetUpFake<Apparel::PetApparelBagSetter>>(kernel, r);
  BindFake<Apparel::ApparelUISetter, LoopFake<Apparel::ApparelUISetter>>(kernel, r);
  BindFake<Apparel::OutfitUISetter, LoopFake<Apparel::OutfitUISetter>>(kernel, r);
  BindFake<Apparel::ApparelPanelDressUpHandler, UpdateFake<Apparel::ApparelPanelDressUpHandler>>(kernel, r);
  BindFake<Apparel::ScreenShotSetter, LoopFake<Apparel::ScreenShotSetter>>(kernel, r);
  // Its Show is what the photo button of the function bar must reach, which the first test checks
  // with a click.
  BindFake<Apparel::ScreenShotFacade, TestSupport::FakeScreenShotFacade>(kernel, r);
  BindFake<Apparel::OpenSelectPetNewApparelHintHandler, TestSupport::FakeOpenSelectPetNewApparelHintHandler>(
      kernel, r);
  BindFake<Bubbles::PetBubbleFacade, TestSupport::FakePetBubbleFacade>(kernel, r);
  BindFake<Bubbles::PetBubbleSetter, SetUpFake<Bubbles::PetBubbleSetter>>(kernel, r);
  // Ticked with the scaled delta, and has no entry among the set-up calls.
  BindFake<Bubbles::PetAwardCreditEventHandler, TestSupport::FakePetAwardCreditEventHandler>(kernel, r);
  BindFake<GameLogic::AchievementSystem::AchievementSetter,
           SetUpFake<GameLogic::AchievementSystem::AchievementSetter>>(kernel, r);
  BindFake<GameLogic::AchievementSystem::AchievementHandler, TestSupport::FakeAchievementHandler>(kernel, r);
  BindFake<GameLogic::IAPSystem::GaShaPonSetter, LoopFake<GameLogic::IAPSystem::GaShaPonSetter>>(kernel, r);
  BindFake<GameLogic::IAPSystem::GaShaPonFacade, TestSupport::FakeGaShaPonFacade>(kernel, r);
  BindFake<Tutorial::SpotLightHintPresenter, SetUpFake<Tutorial::SpotLightHintPresenter>>(kernel, r);
  BindFake<Tutorial::TouchUIPresenter, SetUpFake<Tutorial::TouchUIPresenter>>(kernel, r);
  BindFake<Tutorial::TutorialFacade, LoopFake<Tutorial::TutorialFacade>>(kernel, r);
  BindFake<Tutorial::TutorialChecker, TestSupport::FakeTutorialChecker>(kernel, r);
  BindFake<GameLogic::PinBall::PinBallGameFacade, IdlePinBallGame>(kernel, r);
}

// The procedure over the test's fakes and the real classes it reaches; with allocation buttons but
// no cat settings the allocation dialog's set-up fails.
struct ProcedureRig {
  // petAmount is the number of room slots, and so of cats. allocationButtons stays 0 except in the
  // failure test, where the dialog gets one button but no setting to go with it. The order of the
  // body matters: bindings first, then modules, then views, then the procedure.
  explicit ProcedureRig(int petAmount, int allocationButtons = 0) {
    // The runtime belongs to the rig, so the container only refers to it and must not delete it.
    kernel->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    TestSupport::BindSlotStrip(*kernel, runtime);
    TestSupport::BindMemoryAwardCreditStore(*kernel);
    kernel->Bind<TestSupport::CallRecorder>().ToConstant(recorder);
    BindRoomFeatureFakes(*kernel, recorder);
    TestSupport::BindRecordingDayClocks(*kernel, recorder);
    kernel->Bind<GameLogic::PetSlotSystem::SwitchRoomFacade>().ToConstant(
        std::make_shared<TestSupport::RecordingSwitchRoomFacade>(recorder));
    TestSupport::BindRecordingChangePetSlotEffect(*kernel);
    kernel->Bind<GameLogic::PetSlotSystem::ChangePetSlotFacade>().ToConstant(
        std::make_shared<TestSupport::RecordingChangePetSlotFacade>(recorder));
    TestSupport::BindRecordingSelectPet(*kernel);
    kernel->Bind<GameLogic::PetSlotSystem::ILockPetSlotFacade>()
        .To<TestSupport::RecordingLockPetSlotFacade>();
    kernel->Bind<GameUI::ISimpleTipView>().ToConstant(
        std::make_shared<TestSupport::RecordingSimpleTipView>(recorder));
    kernel->Bind<GameFramework::LocalizationTextHandler>().ToConstant(TestSupport::ShippedEnglishTexts());
    // The set-up takes the slot count from here: 3 gives three slot models and three cats, 0 gives
    // none.
    kernel->Bind<GameLogic::PetRoomSystem::PetInRoomAmountSetting>().ToConstant(
        std::make_shared<GameLogic::PetRoomSystem::PetInRoomAmountSetting>(
            GameLogic::PetRoomSystem::PetInRoomAmountSetting{petAmount}));
    // A machine with a single state: only its place in the set-up and tick order matters here, not
    // its transitions.
    auto machine = std::make_shared<GameFramework::StateMachineSystem::StateMachine>();
    auto state = std::make_shared<RecordingRoomState>(recorder);
    machine->AddState(state);
    machine->SetInitState(state);
    // The condition limits this machine to targets tagged PetRoomStateMachine, so a request for a
    // plain StateMachine is not answered by it.
    kernel->Bind<GameFramework::StateMachineSystem::StateMachine>()
        .ToConstant(machine)
        .WhenTargetHas<GameLogic::PetRoomSystem::PetRoomStateMachine>();
    // One shared instance, so the models the procedure creates are the ones a test reads back from
    // the container.
    kernel->Bind<GameLogic::PetRoomSystem::CompositePetModel>().ToSelf().InSingletonScope();
    // The room's real cats, none made yet: the procedure makes them.
    cats = std::make_unique<TestSupport::RoomCats>(runtime, 0);
    // The test keeps hold of the same container through cats, and so can count the cats the
    // procedure made.
    kernel->Bind<GameLogic::PetRoomSystem::CompositePetViewContainer>().ToConstant(cats->container);
    kernel->Bind<GameLogic::PetSlotSystem::ISelectPetContent>()
        .To<GameLogic::PetSlotSystem::SelectPetContent>();
    kernel->Bind<GameLogic::PetRoomSystem::IPetRoomModel>()
        .To<GameLogic::PetRoomSystem::PetRoomModel>()
        .InSingletonScope();
    GameFramework::TemplateBindingExtension::ToTemplate(
        kernel->Bind<GameLogic::PetRoomSystem::IPetRoomLevelUIView>(),
        GameLogic::PetRoomSystem::PetRoomLevelUiViewTemplate(), "ProcedureRig")
        .InSingletonScope();
    kernel->Bind<GameLogic::PetRoomSystem::PetRoomLevelUIPresenter>().ToSelf().InSingletonScope();
    // The shipped hot-key panel and inert opener, no commands.
    GameFramework::TemplateBindingExtension::ToTemplate(kernel->Bind<GameUI::HotKeyUIView>(),
                                                        GameUI::HotKeyUIViewTemplate(), "ProcedureRig")
        .InSingletonScope();
    GameFramework::TemplateBindingExtension::ToTemplate(kernel->Bind<GameUI::IHotKeyButtonView>(),
                                                        GameUI::HotKeyButtonViewTemplate(), "ProcedureRig")
        .InSingletonScope();
    kernel->Bind<GameUI::IHotKeyCommandSet>().To<GameUI::NoHotKeyCommands>().InSingletonScope();
    // The room's real cameras; their own set-up and frames are the cameras' tests'.
    kernel->Bind<GameLogic::ApparelSystem::FingerControlValue>().ToSelf().InSingletonScope();
    kernel->Bind<GameLogic::PetRoomSystem::SelectPetTouch>().ToSelf().InSingletonScope();
    GameFramework::TemplateBindingExtension::ToTemplate(kernel->Bind<GameUI::PetRoomCamera>(),
                                                        GameUI::PetRoomCameraTemplate(), "ProcedureRig")
        .InSingletonScope();
    // The boundary is built here inside a scene object named Room, so the container gets a pointer
    // that owns nothing.
    kernel->Bind<GameLogic::FacilitySystem::MoveBoundary>().ToConstant(Engine::DI::NonOwning(
        GameLogic::FacilitySystem::MoveBoundaryTemplate()
            .InstantiateAs<GameLogic::FacilitySystem::MoveBoundary>(runtime.CreateObject("Room"))));
    // A fixed seed, so each run draws the same sequence of numbers.
    kernel->Bind<Engine::Random>().ToConstant(std::make_shared<Engine::Random>(7u));
    // What only the function bar's clicks reach.
    kernel->Bind<GameUI::SettingUIFacade>().ToConstant(
        std::make_shared<GameUI::SettingUIFacade>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    kernel->Bind<GameUI::IPetRoomBlock>().ToConstant(std::make_shared<TestSupport::FlagPetRoomBlock>());
    kernel->Bind<GameLogic::LittlePirrinGame::IPetCardView>().ToConstant(
        std::make_shared<TestSupport::RecordingPetCardView>(recorder));
    kernel->Bind<GameLogic::LittlePirrinGame::GameCurrencyDisplayer>().ToConstant(
        std::make_shared<TestSupport::RecordingCurrencyDisplayer>(recorder));
    // Its tick is logged as TouchRayCast.OnUpdate with no delta.
    GameFramework::TemplateBindingExtension::ToTemplate(
        kernel->Bind<GameLogic::PetRoomSystem::TouchRayCast>(),
        TestSupport::RecordingTouchRayCastTemplate(recorder), "ProcedureRig")
        .InSingletonScope();
    auto* view = GameUI::AllocationTipViewTemplate(allocationButtons)
                     .InstantiateAs<GameUI::AllocationTipView>(runtime.CreateObject("UpperCanvas"));
    // Set up by hand here; with one button and no cat settings the failure still comes from the
    // procedure's SetUp and not from this constructor.
    view->SetUp();
    kernel->Bind<GameUI::AllocationTipView>().ToConstant(Engine::DI::NonOwning(view));
    auto* intro = runtime.CreateObject("IntroVirtualCamera").AddComponent<RecordingIntroVirtualCamera>();
    // Handed over before anything can set the camera up.
    intro->SetRecorder(recorder);
    // The template argument is spelled out to bind the pointer as the base class; the procedure
    // then sees a plain IntroVirtualCamera.
    kernel->Bind<GameLogic::PetRoomSystem::IntroVirtualCamera>().ToConstant(
        Engine::DI::NonOwning<GameLogic::PetRoomSystem::IntroVirtualCamera>(intro));
    Engine::GameObject& modules = runtime.CreateObject("Modules");
    // The modules are all created first and loaded afterwards in this order, once the bindings
    // above are in place.
    std::vector<GameFramework::SceneModule*> loaded{
        modules.AddComponent<GameFramework::Audio::AudioModule>(),
        modules.AddComponent<GameFramework::Audio::BGMModule>(),
        modules.AddComponent<GameFramework::Audio::SoundModule>(),
        modules.AddComponent<GameUI::FreeCameraModule>(),
        modules.AddComponent<GameLogic::PetRoomSystem::PetRoomUIModule>(),
        modules.AddComponent<GameLogic::PetSlotSystem::SelectGameModule>()};
    auto* exitGame = modules.AddComponent<GameFramework::ExitGameModule>();
    // ExitGameModule is given its view template before Load, which is why it is added outside the
    // list above.
    exitGame->SetExitGameView(GameFramework::ExitGameViewTemplate());
    loaded.push_back(exitGame);
    for (auto* module : loaded) {
      // The kernel goes in before Load, since that is the container the loading works on.
      module->SetKernel(kernel);
      module->Load();
    }
    // The canvas builder sets the room's views up before the procedure.
    kernel->Get<GameLogic::PetRoomSystem::FunctionUIView>()->SetUp();
    kernel->Get<GameLogic::PetRoomSystem::ActivityMenuView>()->SetUp();
    kernel->Get<GameLogic::PetSlotSystem::SelectGameView>()->SetUp();
    // Resolved last, when its collaborators are bound and the views it wires are set up.
    procedure = kernel->Get<PetRoomSystemProcedure>();
  }
  // Declared first and so destroyed last: the cats, the container's non-owning pointers and the
  // procedure all refer into it.
  Engine::Runtime runtime;
  std::unique_ptr<TestSupport::RoomCats> cats;
  std::shared_ptr<Engine::DI::Kernel> kernel = std::make_shared<Engine::DI::Kernel>();
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<PetRoomSystemProcedure> procedure;
};

const Strings kSetUpCalls{
    "RoomState.SetUp",
    "PetApparelBagSetter.SetUp",
    "IntroVirtualCamera.SetUp",
    "FacilitySetter.SetUp(10)",
    "MileStoneAwardWithdrawal.SetUp",
    "SelectPetControl.SetUp",
    "SelectPetSetter.SetUp",
    "ApparelUISetter.SetUp",
    "DailyRewardUISetter.SetUp",
    "GaShaPonSetter.SetUp",
    "TreasureBoxGetterSwitchHandler.SwitchToLevelTreasureBox",
    "TreasureAwardAcquiredHandlerSwitcher.SwitchToNetworkTreasureBoxBuyer",
    "TreasureBoxPanelPresenter.SetUp",
    "AnnouncementSetter.SetUp",
    "PetBubbleFacade.SetUp",
    "EnterFacilityModeButtonSetter.SetUp",
    "SelectPetCreditPresenter.SetUp",
    "AreaUnLocker.SetUp",
    "FacilityHomePageSetter.SetUp",
    "FacilityBagSetter.SetUp",
    "RotateFacilityPresenter.SetUp",
    "AchievementSetter.SetUp",
    "BackgroundBagSetter.SetUp",
    "BuildBgFactory.SetUp",
    "SpotLightHintPresenter.SetUp",
    "TouchUIPresenter.SetUp",
    "RunToBgAreaSetter.SetUp",
    "FacilityMarkLockViewer.SetUp",
    "ChangePetSlotEffectFacade.SetUp",
    "SwitchAreaSetter.SetUp",
    "AnnouncementContentPresenter.SetUp",
    "OutfitUISetter.SetUp",
    "PetBubbleSetter.SetUp",
    "TutorialFacade.SetUp",
    "ChangePetSlotEffectSetter.SetUp",
    "ScreenShotSetter.SetUp",
    "ChangePetSlotFacade.SetUp",
    "PetRoomActivationSetter.SetUp",
    "SeasonPassFacade.SetUp",
    "SeasonPassCommonAwardSetter.SetUp",
    "NewHourFacade.SetUp",
};

// The per-frame calls for an unscaled frame of `real` seconds and a scaled delta of `dt`.
Strings UpdateCalls(const std::string& real, const std::string& dt) {
  // Adds the scaled delta to a name: with dt 0.5, AreaUnLocker.AddTime becomes
  // AreaUnLocker.AddTime(0.5). dt is captured by reference, which holds because the lambda is used
  // only inside this call.
  auto d = [&dt](const std::string& name) { return name + "(" + dt + ")"; };
  // The first entry is the only one that carries the unscaled time, so photo mode keeps moving
  // while the game is paused. RoomState, TouchRayCast and FacilityHomePageSetter carry no time at
  // all, and the rest get the scaled delta. The times are passed in as text in the form the
  // recorder writes, such as 0.5 or 0.
  return {"ScreenShotSetter.OnUpdate(" + real + ")",
          "RoomState.OnUpdate",
          d("DailyRewardUISetter.OnUpdate"),
          "TouchRayCast.OnUpdate",
          d("TreasureBoxPanelPresenter.OnUpdate"),
          d("PetAwardCreditEventHandler.OnUpdate"),
          d("SelectedPetAwardCreditStatusTimer.OnUpdate"),
          d("SelectPetSetter.OnUpdate"),
          d("ChangePetSlotEffectHandler.OnUpdate"),
          d("AreaUnLocker.AddTime"),
          "FacilityHomePageSetter.OnUpdate",
          d("FacilityBagSetter.OnUpdate"),
          d("FacilityPanelFacade.OnUpdate"),
          d("BackgroundPanelHandler.OnUpdate"),
          d("NewDateInvoker.OnUpdate"),
          d("NewHourFacade.OnUpdate"),
          d("ChangePetSlotEffectFacade.OnUpdate"),
          d("ApparelUISetter.OnUpdate"),
          d("OutfitUISetter.OnUpdate"),
          d("ApparelPanelDressUpHandler.OnUpdate"),
          d("PetBubbleFacade.OnUpdate"),
          d("TutorialFacade.OnUpdate"),
          d("GaShaPonSetter.OnUpdate"),
          d("PetRoomActivationSetter.OnUpdate"),
          d("SeasonPassFacade.OnUpdate")};
}

// Runs one set-up with three slots, compares the full log and then looks at what the real classes
// made, which the log cannot show.
TEST(PetRoomSystemProcedure, SetsUpTheRoomFeaturesInItsFixedOrder) {
  ProcedureRig rig(3);
  rig.procedure->SetUp();
  EXPECT_EQ(rig.recorder->Calls(), kSetUpCalls);
  EXPECT_TRUE(rig.procedure->IsSetUp());
  // The real collaborators among the stand-ins: one slot model per slot, the exit dialog's text, the
  // function bar with every button shown.
  EXPECT_EQ(rig.kernel->Get<GameLogic::PetRoomSystem::CompositePetModel>()->GetPetAmount(), 3);
  // The room's own classes: one cat per slot, every slot model in the room, the room at level 1.
  EXPECT_EQ(rig.cats->container->GetPetAmount(), 3);
  EXPECT_EQ(rig.kernel->Get<GameLogic::PetRoomSystem::IPetRoomModel>()->GetPetModels().size(), 3u);
  EXPECT_EQ(rig.kernel->Get<GameLogic::PetRoomSystem::PetRoomPresenter>()->GetCurrentLevel(), 1);
  EXPECT_EQ(rig.runtime.FindAny("ExitGameView/textContent_")->GetComponent<Engine::UI::Text>()->GetText(),
            "Leave the game?");
  EXPECT_TRUE(rig.runtime.FindAny("FunctionUIView/takePhotoButton_")->ActiveSelf());
  // The function bar's and the activity menu's setters have wired their buttons.
  rig.recorder->Clear();
  // The log is empty now, so what follows holds only what the two clicks cause.
  auto& events = rig.runtime.Extension<Engine::UI::EventSystem>();
  events.Click(*rig.runtime.FindAny("FunctionUIView/takePhotoButton_"));
  // The menu is shown first so that its button is there to be clicked.
  rig.kernel->Get<GameLogic::PetRoomSystem::ActivityMenuView>()->Show();
  events.Click(*rig.runtime.FindAny("ActivityMenuView/interactButton"));
  // Only the photo click reaches a fake. The menu click opens a real panel, which is checked
  // separately below.
  EXPECT_EQ(rig.recorder->Calls(), (Strings{"ScreenShotFacade.Show"}));
  // The select-game panel was set up (hidden, its ratios loaded) and the menu's button opened it.
  EXPECT_TRUE(rig.kernel->Get<GameLogic::PetSlotSystem::SelectGameView>()->GetGameObject().ActiveSelf());
  EXPECT_EQ(rig.runtime.FindAny("SelectGameView/littlePirrinRatioText_")
                ->GetComponent<Engine::UI::Text>()
                ->GetText(),
            "1");
}

// The rig's clock moves and a delta is passed, so the empty log is due to the missing set-up and
// not to a frame of no length.
TEST(PetRoomSystemProcedure, DoesNothingPerFrameBeforeItsSetUp) {
  ProcedureRig rig(3);
  rig.runtime.Step(0.5f);
  rig.procedure->OnUpdate(0.5f);
  EXPECT_TRUE(rig.recorder->Calls().empty());
}

TEST(PetRoomSystemProcedure, TicksInItsOwnOrderAndOnlyCameraAndPhotoModeRunAtTimeScaleZero) {
  ProcedureRig rig(3);
  rig.procedure->SetUp();
  // Drops the set-up entries so that the frame's calls stand alone.
  rig.recorder->Clear();
  // At the default scale of 1 both times are 0.5.
  rig.runtime.Step(0.5f);
  rig.procedure->OnUpdate(rig.runtime.GetTime().DeltaTime());
  EXPECT_EQ(rig.recorder->Calls(), UpdateCalls("0.5", "0.5"));

  rig.recorder->Clear();
  rig.runtime.GetTime().SetTimeScale(0.0f);
  // The unscaled frame is 0.25 s, the scaled one 0.25 x 0 = 0. The other parts are still called,
  // with a delta of 0, so a pause works through what each part does with its delta and not through
  // a skipped tick.
  rig.runtime.Step(0.25f);
  rig.procedure->OnUpdate(rig.runtime.GetTime().DeltaTime());
  EXPECT_EQ(rig.recorder->Calls(), UpdateCalls("0.25", "0"));
}

// Zero slots is a valid size: the set-up makes no models and no cats, yet the recorded steps are
// the same as with three.
TEST(PetRoomSystemProcedure, WithoutRoomSlotsEveryStepStillRuns) {
  ProcedureRig rig(0);
  rig.procedure->SetUp();
  EXPECT_EQ(rig.recorder->Calls(), kSetUpCalls);
  EXPECT_EQ(rig.cats->container->GetPetAmount(), 0);
  EXPECT_TRUE(rig.kernel->Get<GameLogic::PetRoomSystem::CompositePetModel>()->GetPetAmount() == 0);
}

// Nothing is caught: a failing step stops the rest and the procedure never ticks.
TEST(PetRoomSystemProcedure, AFailingStepStopsTheRestAndLeavesItNotSetUp) {
  ProcedureRig rig(3, 1);  // one allocation button and no cat settings
  // The exception passes out of SetUp to the caller.
  EXPECT_THROW(rig.procedure->SetUp(), GameFramework::ArgumentOutOfRangeException);
  // The last entry shows where it stopped: in a complete set-up ChangePetSlotEffectFacade.SetUp
  // comes next in kSetUpCalls, so the allocation dialog is set up between the two.
  EXPECT_EQ(rig.recorder->Calls().back(), "FacilityMarkLockViewer.SetUp");
  // The many steps already done do not count: the flag tells of a complete set-up only.
  EXPECT_FALSE(rig.procedure->IsSetUp());
  // Clears the partial set-up so that entries seen below could only come from the tick.
  rig.recorder->Clear();
  rig.procedure->OnUpdate(0.5f);
  EXPECT_TRUE(rig.recorder->Calls().empty());
}

}  // namespace
