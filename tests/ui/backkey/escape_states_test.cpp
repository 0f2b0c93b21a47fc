// The back-key machine as the main scene wires it: its 23 states, the observers, the settings window, the
// quit dialog and recording stand-ins of the features whose screens the back key closes.
#include "ui/backkey/escape_states.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/input/input.h"
#include "framework/application/exit_game.h"
#include "framework/logging/log_level.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/fake_activity_menu_view.h"
#include "petslots/switch_room_facade.h"
#include "rewards/announcement_facade.h"
#include "rewards/daily_reward_facade.h"
#include "support/captured_log.h"
#include "support/recording_switch_room_facade.h"
#include "support/reward_fakes.h"
#include "ui/backkey/escape_key_manager.h"
#include "ui/backkey/escape_key_system_module.h"
#include "ui/backkey/escape_observers.h"
#include "ui/backkey/escape_state_temp_holder.h"
#include "ui/settings/setting_ui_rig.h"

namespace {

using GameLogic::TutorialSystem::TutorialSection;
using Strings = std::vector<std::string>;

// Stands in for the quit dialog. It keeps whether it is shown and holds the registered handlers,
// so a test can invoke cancel or confirm as a click would.
class FakeExitGameView : public GameFramework::IExitGameView {
 public:
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  void SetTextContent(const std::string&) override {}
  Engine::Subscription RegisterClickCancelButtonEvent(std::function<void()> action) override {
    return cancel.Register(std::move(action));
  }
  Engine::Subscription RegisterClickConfirmButtonEvent(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  bool shown = false;
  Engine::SingleListener<> cancel;
  Engine::SingleListener<> confirm;
};

struct EscapeRig : TestSupport::SettingUIRig {
  EscapeRig() {
    // The bindings come before the module is loaded, so they are in place when the states and the
    // manager are resolved.
    kernel.Bind<Engine::Console>().ToConstant(console);
    kernel.Bind<GameFramework::IExitGameView>().ToConstant(exitView);
    kernel.Bind<GameFramework::ExitGamePresenter>().ToSelf().InSingletonScope();
    TestSupport::BindFake<GameLogic::RewardSystem::AnnouncementFacade, TestSupport::FakeAnnouncementFacade>(
        kernel, recorder);
    TestSupport::BindFake<GameLogic::RewardSystem::DailyRewardFacade, TestSupport::FakeDailyRewardFacade>(
        kernel, recorder);
    kernel.Bind<GameLogic::PetRoomSystem::IActivityMenuView>().ToConstant(
        std::make_shared<TestSupport::FakeActivityMenuView>(recorder));
    // The real presenter over a fake view, unlike the recorded facades: its exit logic runs and
    // reports to the observers.
    kernel.Bind<GameLogic::PetRoomSystem::ActivityButtonPresenter>().ToSelf().InSingletonScope();
    kernel.Bind<GameLogic::PetSlotSystem::SwitchRoomFacade>().ToConstant(
        std::make_shared<TestSupport::RecordingSwitchRoomFacade>(recorder));
    auto* module = runtime.CreateObject("BackKey").AddComponent<GameUI::EscapeKeySystemModule>();
    // The kernel is a member of the rig, so the module gets a pointer that does not own it.
    module->SetKernel(Engine::DI::NonOwning(&kernel));
    module->Load();
    facade->Initialize();
    manager = kernel.Get<GameUI::EscapeKeyManager>();
    // The machine is asked for with its tag, which Get does not take, so the request is filled in
    // by hand. The addresses of typeid results stay valid for the whole program.
    Engine::DI::Request request;
    request.service = &typeid(GameUI::EscapeStateMachine);
    request.tag = &typeid(GameUI::EscapeStateMachineTag);
    machine = kernel.Resolve<GameUI::EscapeStateMachine>(request);
    manager->SetUp();
    flags = kernel.Get<GameUI::EscapeStateTempHolder>();
    // Building the rig may have recorded calls; dropping them lets a test compare the full list
    // with just its own.
    recorder->Clear();
  }
  template <class T>
  std::shared_ptr<T> Get() {
    return kernel.Get<T>();
  }
  // Needs a current state, since the result is dereferenced. The module leaves one set, so this
  // holds from the end of the constructor on.
  std::string Current() const { return machine->GetCurrentState()->ClassName(); }
  // Puts the machine into a state without a transition. The state it was in gets no OnLeave, so
  // handlers that state registered with the observers can stay behind; one test below relies on
  // that.
  void Enter(const std::string& name) {
    const auto& states = machine->States();
    auto found =
        std::find_if(states.begin(), states.end(), [&](const auto& s) { return s->ClassName() == name; });
    // A failed ASSERT returns from this helper only. The calling test runs on in the old state,
    // which is why the name is added to the message.
    ASSERT_NE(found, states.end()) << name;
    // Setting the start state does not enter it, so OnEnter has to be called explicitly for the
    // state to register its handlers.
    machine->SetInitState(*found);
    (*found)->OnEnter();
  }
  // One frame with the key down, one with it up.
  void PressBack() {
    auto& input = runtime.GetInput();
    input.PressKey(Engine::KeyCode::Escape);
    manager->OnUpdate(0.1f);
    input.EndFrame();
    // The release lets the next PressBack count as a new press; a key that stays down is reported
    // once.
    input.ReleaseKey(Engine::KeyCode::Escape);
    manager->OnUpdate(0.1f);
    input.EndFrame();
  }
  // Returns the text of each console line whatever its level, so an empty list also means that no
  // error was logged.
  Strings Warnings() const {
    Strings lines;
    for (const auto& line : console->Lines()) lines.push_back(line.text);
    return lines;
  }

  // The console and the dialog are created here, before the constructor body binds them. The three
  // pointers below stay empty until the body resolves them.
  std::shared_ptr<Engine::Console> console = std::make_shared<Engine::Console>();
  std::shared_ptr<FakeExitGameView> exitView = std::make_shared<FakeExitGameView>();
  std::shared_ptr<GameUI::EscapeKeyManager> manager;
  std::shared_ptr<GameUI::EscapeStateMachine> machine;
  std::shared_ptr<GameUI::EscapeStateTempHolder> flags;
};

// Each test gets a rig of its own, so states, flags and console lines do not carry over from one
// test to the next.
struct EscapeStatesTest : ::testing::Test, EscapeRig {};

TEST_F(EscapeStatesTest, StartsInNoneWithoutEnteringItAndIgnoresABackPressThere) {
  TestSupport::CapturedLog log;
  // A second rig, built after the log capture starts. The fixture's own rig was built earlier, so
  // anything logged during its setup would be missed.
  EscapeRig rig;
  EXPECT_EQ(rig.Current(), "NoneEscapeState");
  EXPECT_EQ(rig.machine->States().size(), 23u);
  rig.PressBack();
  EXPECT_EQ(rig.Current(), "NoneEscapeState");
  EXPECT_TRUE(rig.Warnings().empty());
  // Start states are set but not entered, and the ignored back press does not enter one either, so
  // there is no entry line for it.
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Info, "NoneEscapeState"), 0);
  // The first entry report leads on, and every entry writes its line.
  rig.Get<GameUI::DailyRewardEscapeObserver>()->DoNotNeedOpenDailyAwardPanel();
  // The report that no daily reward is due takes the None state's BackToMainScene transition.
  EXPECT_EQ(rig.Current(), "MainPetRoomEscapeState");
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Info, "<color=blue> MainPetRoomEscapeState </color>"), 1);
}

TEST_F(EscapeStatesTest, EveryTransitionOfTheTableLeadsToItsState) {
  // State names are given without their "EscapeState" ending, which the loop adds to both from and
  // to.
  struct Row {
    const char* from;
    const char* name;
    const char* to;
  };
  const Row rows[] = {
      {"MainPetRoom", "ExitGame", "MainSceneExitGame"},
      {"MainPetRoom", "OpenDailyRewardPanel", "DailyRewardPanel"},
      {"MainPetRoom", "OpenSettingUI", "SettingUI"},
      {"MainPetRoom", "OpenAnnouncement", "Announcement"},
      {"MainPetRoom", "SelectPet", "SelectPet"},
      {"MainPetRoom", "OpenAdvertising", "Advertising"},
      {"MainPetRoom", "OpenStore", "Store"},
      {"MainPetRoom", "OpenMileStone", "Milestone"},
      {"MainPetRoom", "StartBubbleGame", "BubbleGame"},
      {"MainPetRoom", "StartTutorial", "Tutorial"},
      {"MainPetRoom", "OpenAchievement", "Achievement"},
      {"MainPetRoom", "OpenFacility", "Facility"},
      {"MainPetRoom", "OpenGaShaPonRoom", "GaShaPon"},
      {"MainPetRoom", "OpenTakePhotoUI", "TakePhoto"},
      {"MainPetRoom", "OpenSeasonPassUI", "SeasonPass"},
      {"MainPetRoom", "OpenChangePetSlotDialog", "ChangePetSlot"},
      {"MainSceneExitGame", "BackToMainScene", "MainPetRoom"},
      {"None", "OpenAnnouncement", "Announcement"},
      {"None", "OpenDailyRewardPanel", "DailyRewardPanel"},
      {"None", "BackToMainScene", "MainPetRoom"},
      {"None", "StartTutorial", "Tutorial"},
      {"Announcement", "HideFirstTime", "None"},
      {"Announcement", "BackToMainScene", "MainPetRoom"},
      {"Announcement", "BackToSelectPet", "SelectPet"},
      {"Announcement", "OpenAnnouncementContent", "AnnouncementContent"},
      {"Announcement", "OpenStore", "Store"},
      {"AnnouncementContent", "BackToAnnouncement", "Announcement"},
      {"AnnouncementContent", "OpenStore", "Store"},
      {"DailyRewardPanel", "BackToMainScene", "MainPetRoom"},
      {"DailyRewardPanel", "BackToSelectPet", "SelectPet"},
      {"DailyRewardPanel", "OpenStore", "Store"},
      {"SettingUI", "BackToMainScene", "MainPetRoom"},
      {"SettingUI", "BackToSelectPet", "SelectPet"},
      {"SettingUI", "OpenStore", "Store"},
      {"SelectPet", "BackToMainScene", "MainPetRoom"},
      {"SelectPet", "OpenAnnouncement", "Announcement"},
      {"SelectPet", "OpenApparelRoom", "ApparelRoom"},
      {"SelectPet", "OpenSelectGameUI", "SelectGame"},
      {"SelectPet", "OpenDailyRewardPanel", "DailyRewardPanel"},
      {"SelectPet", "OpenSettingUI", "SettingUI"},
      {"SelectPet", "OpenAdvertising", "Advertising"},
      {"SelectPet", "OpenStore", "Store"},
      {"SelectPet", "OpenMileStone", "Milestone"},
      {"SelectPet", "StartBubbleGame", "BubbleGame"},
      {"SelectPet", "StartTutorial", "Tutorial"},
      {"SelectPet", "OpenAchievement", "Achievement"},
      {"SelectPet", "OpenFacility", "Facility"},
      {"SelectPet", "OpenGaShaPonRoom", "GaShaPon"},
      {"SelectPet", "OpenChangePetSlotDialog", "ChangePetSlot"},
      {"SelectPet", "OpenTakePhotoUI", "TakePhoto"},
      {"SelectPet", "OpenSeasonPassUI", "SeasonPass"},
      {"TakePhoto", "BackToMainScene", "MainPetRoom"},
      {"TakePhoto", "BackToSelectPet", "SelectPet"},
      {"SeasonPass", "BackToMainScene", "MainPetRoom"},
      {"SeasonPass", "BackToSelectPet", "SelectPet"},
      {"ChangePetSlot", "BackToSelectPet", "SelectPet"},
      {"ChangePetSlot", "BackToMainScene", "MainPetRoom"},
      {"ApparelRoom", "BackToSelectPet", "SelectPet"},
      {"SelectGame", "BackToSelectPet", "SelectPet"},
      {"SelectGame", "EnterFeedRoom", "FeedRoom"},
      {"SelectGame", "EnterPinBallGame", "PinBallGame"},
      {"SelectGame", "OpenStore", "Store"},
      {"FeedRoom", "BackToSelectPet", "SelectPet"},
      {"FeedRoom", "OpenStore", "Store"},
      {"PinBallGame", "BackToSelectPet", "SelectPet"},
      {"Advertising", "BackToMainScene", "MainPetRoom"},
      {"Advertising", "BackToSelectPet", "SelectPet"},
      {"Advertising", "OpenStore", "Store"},
      {"Store", "BackToMainScene", "MainPetRoom"},
      {"Store", "BackToSelectPet", "SelectPet"},
      {"Store", "BackToSettingUI", "SettingUI"},
      {"Store", "BackToAnnouncement", "Announcement"},
      {"Store", "BackToAnnouncementContent", "AnnouncementContent"},
      {"Store", "BackToDailyRewardPanel", "DailyRewardPanel"},
      {"Store", "BackToSelectGameUI", "SelectGame"},
      {"Store", "BackToFeedRoom", "FeedRoom"},
      {"Store", "BackToAdvertising", "Advertising"},
      {"Store", "BackToMileStone", "Milestone"},
      {"Store", "BackToAchievement", "Achievement"},
      {"Store", "BackToFacility", "Facility"},
      {"Store", "BackToGaShaPonRoom", "GaShaPon"},
      {"Milestone", "BackToMainScene", "MainPetRoom"},
      {"Milestone", "BackToSelectPet", "SelectPet"},
      {"Milestone", "OpenStore", "Store"},
      {"Milestone", "StartTutorial", "Tutorial"},
      {"BubbleGame", "BackToSelectPet", "SelectPet"},
      {"Tutorial", "BubbleGameTutorialEnd", "None"},
      {"Tutorial", "LittlePirrinGameTutorialEnd", "Announcement"},
      {"Tutorial", "InstallFacilityTutorialEnd", "MainPetRoom"},
      {"Achievement", "BackToMainScene", "MainPetRoom"},
      {"Achievement", "BackToSelectPet", "SelectPet"},
      {"Achievement", "OpenStore", "Store"},
      {"Facility", "BackToMainScene", "MainPetRoom"},
      {"Facility", "OpenStore", "Store"},
      {"GaShaPon", "BackToMainScene", "MainPetRoom"},
      {"GaShaPon", "BackToSelectPet", "SelectPet"},
      {"GaShaPon", "OpenStore", "Store"},
  };
  // The loop finds a row that the machine lacks, and this count finds a transition that the table
  // lacks. A new transition therefore needs a row here as well.
  EXPECT_EQ(machine->Transitions().size(), std::size(rows));
  for (const Row& row : rows) {
    // Entering the source anew for each row keeps the rows independent. The first row enters
    // MainPetRoomEscapeState, sends ExitGame and must end in MainSceneExitGameEscapeState.
    Enter(std::string(row.from) + "EscapeState");
    machine->Transit(row.name);
    EXPECT_EQ(Current(), std::string(row.to) + "EscapeState") << row.from << " " << row.name;
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

TEST_F(EscapeStatesTest, AReportTheCurrentStateDoesNotAllowWarnsOnceAndChangesNothing) {
  Enter("MainPetRoomEscapeState");
  // Enter skips the room's OnLeave, which would otherwise take its handlers away. TakePhoto has no
  // OpenStore transition, so the report reaches the machine and is refused there.
  Enter("TakePhotoEscapeState");
  Get<GameUI::StoreEscapeObserver>()->OpenStoreEvent();  // the room's handler, still in the slot
  EXPECT_EQ(Current(), "TakePhotoEscapeState");
  EXPECT_EQ(Warnings(), (Strings{"Transit failed! FromState:TakePhotoEscapeState transitName:OpenStore"}));
  console->Clear();
  Enter("MainPetRoomEscapeState");
  // The same with a close report: the milestone state leaves its handler behind, which then asks
  // for BackToMainScene while the machine is already in the room.
  Enter("MilestoneEscapeState");
  Enter("MainPetRoomEscapeState");
  Get<GameUI::MileStoneEscapeObserver>()->CloseMilestoneUI();
  EXPECT_EQ(Current(), "MainPetRoomEscapeState");
  EXPECT_EQ(Warnings(),
            (Strings{"Transit failed! FromState:MainPetRoomEscapeState transitName:BackToMainScene"}));
}

TEST_F(EscapeStatesTest, ClosingTheShopReturnsByTheFlagsInTheirOrder) {
  using Holder = GameUI::EscapeStateTempHolder;
  // The setters are member pointers, so a row can name the flags to raise; back is the state the
  // shop must return to.
  struct Case {
    std::vector<void (Holder::*)(bool)> set;
    const char* back;
  };
  // Each row but the last two raises two flags, and the expected state shows which one outranks
  // the other. Chained, the rows fix the whole order: settings, announcement content,
  // announcement, daily reward, pet card, feed room, advertising, milestone, achievement,
  // facility, GaShaPon, select pet. With no flag raised the room is the fallback.
  const Case cases[] = {
      {{&Holder::SetSettingUIStatus, &Holder::SetAnnouncementContentStatus}, "SettingUI"},
      {{&Holder::SetAnnouncementUIStatus, &Holder::SetAnnouncementContentStatus}, "AnnouncementContent"},
      {{&Holder::SetAnnouncementUIStatus, &Holder::SetDailyRewardPanelStatus}, "Announcement"},
      {{&Holder::SetDailyRewardPanelStatus, &Holder::SetPetCardUIStatus}, "DailyRewardPanel"},
      {{&Holder::SetPetCardUIStatus, &Holder::SetFeedRoomStatus}, "SelectGame"},
      {{&Holder::SetFeedRoomStatus, &Holder::SetAdvertisingStatus}, "FeedRoom"},
      {{&Holder::SetAdvertisingStatus, &Holder::SetMileStoneStatus}, "Advertising"},
      {{&Holder::SetMileStoneStatus, &Holder::SetAchievementStatus}, "Milestone"},
      {{&Holder::SetAchievementStatus, &Holder::SetFacilityStatus}, "Achievement"},
      {{&Holder::SetFacilityStatus, &Holder::SetGaShaPonStatus}, "Facility"},
      {{&Holder::SetGaShaPonStatus, &Holder::SetSelectPetUIStatus}, "GaShaPon"},
      {{&Holder::SetSelectPetUIStatus}, "SelectPet"},
      {{}, "MainPetRoom"},
  };
  for (const Case& c : cases) {
    Enter("StoreEscapeState");
    // Clears what the previous case raised. It comes after Enter, so only the flags of this row
    // are up when the shop closes.
    flags->Initialize();
    for (auto set : c.set) ((*flags).*set)(true);
    Get<GameUI::StoreEscapeObserver>()->CloseStoreEvent();
    EXPECT_EQ(Current(), std::string(c.back) + "EscapeState");
  }
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(EscapeStatesTest, TheShopOpenedFromADetailPageReturnsToItAndAGainedPetToTheMenu) {
  // Walks None, room, announcement and announcement content by reports alone, so the flags are
  // raised by the states themselves and not by the test.
  Get<GameUI::DailyRewardEscapeObserver>()->DoNotNeedOpenDailyAwardPanel();
  Get<GameUI::AnnouncementEscapeObserver>()->OpenAnnouncementAfterFirstTime();
  Get<GameUI::AnnouncementEscapeObserver>()->EnterAnnouncementContentButtonClickEvent();
  Get<GameUI::StoreEscapeObserver>()->OpenStoreEvent();
  EXPECT_EQ(Current(), "StoreEscapeState");
  Get<GameUI::StoreEscapeObserver>()->OpenStoreEvent();  // emptied while the shop is open: nothing
  // The content page outranks the announcement that it was opened from, so the shop returns to the
  // page and not to the list.
  Get<GameUI::StoreEscapeObserver>()->CloseStoreEvent();
  EXPECT_EQ(Current(), "AnnouncementContentEscapeState");
  Get<GameUI::StoreEscapeObserver>()->OpenStoreEvent();
  // Leaves the shop for the activity menu, whatever page the shop was opened from.
  Get<GameUI::MainPetRoomEscapeObserver>()->GainPetEvent();
  EXPECT_EQ(Current(), "SelectPetEscapeState");
  EXPECT_TRUE(flags->GetSelectPetUIStatus());
  // Had this flag stayed up, the next shop visit from the menu would end in the announcement,
  // because it outranks the select-pet flag.
  EXPECT_FALSE(flags->GetAnnouncementUIStatus());
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(EscapeStatesTest, BackClosesTheSettingsWindowToWhereItWasOpenedFrom) {
  Get<GameUI::DailyRewardEscapeObserver>()->DoNotNeedOpenDailyAwardPanel();
  // Opening the window through its facade also moves the machine, with no observer call from the
  // test.
  facade->OpenSettingUI();
  EXPECT_EQ(Current(), "SettingUIEscapeState");
  EXPECT_TRUE(flags->GetSettingUIStatus());
  // One press does three things: it hides the window, drops its flag and takes the machine back.
  PressBack();
  EXPECT_FALSE(view->IsActive());
  EXPECT_FALSE(flags->GetSettingUIStatus());
  EXPECT_EQ(Current(), "MainPetRoomEscapeState");
  // From the activity menu, back to the menu.
  Get<GameUI::SelectPetEscapeObserver>()->OnSelectPetEvent();
  // The window is opened the same way as before; only the state it was opened from differs, and
  // that decides where it returns.
  facade->OpenSettingUI();
  PressBack();
  EXPECT_FALSE(view->IsActive());
  EXPECT_EQ(Current(), "SelectPetEscapeState");
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(EscapeStatesTest, BackInTheRoomAsksWhetherToQuitAndAgainOrCancelReturns) {
  Get<GameUI::DailyRewardEscapeObserver>()->DoNotNeedOpenDailyAwardPanel();
  PressBack();
  EXPECT_EQ(Current(), "MainSceneExitGameEscapeState");
  EXPECT_TRUE(exitView->shown);
  // With the dialog open, back means no: it hides the dialog and does not confirm it.
  PressBack();
  EXPECT_EQ(Current(), "MainPetRoomEscapeState");
  EXPECT_FALSE(exitView->shown);
  // The steps above work without this call, so the key alone can open and hide the dialog. It is
  // made here for the cancel button. The presenter is a singleton, so this is the instance the
  // kernel hands to others as well.
  Get<GameFramework::ExitGamePresenter>()->SetUp();
  PressBack();
  // Stands for a click on cancel, which must end in the same place as the second back press.
  exitView->cancel.Invoke();
  EXPECT_EQ(Current(), "MainPetRoomEscapeState");
  EXPECT_FALSE(exitView->shown);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(EscapeStatesTest, BackCallsTheOwningFeaturesCloseAndItsReportMovesTheMachine) {
  struct Case {
    // For each state: the one facade call that a back press must make, the report that the feature
    // would send, and the state after it.
    const char* state;
    const char* call;
    std::function<void(EscapeRig&)> report;
    const char* after;
  };
  const Case cases[] = {
      {"AnnouncementEscapeState", "AnnouncementFacade.OnCloseButtonClickEvent",
       [](EscapeRig& r) { r.Get<GameUI::AnnouncementEscapeObserver>()->HideAnnouncementAfterFirstTime(); },
       "MainPetRoomEscapeState"},
      {"DailyRewardPanelEscapeState", "DailyRewardFacade.ClickBackButtonEvent",
       [](EscapeRig& r) { r.Get<GameUI::DailyRewardEscapeObserver>()->HideDailyRewardPanelEvent(); },
       "MainPetRoomEscapeState"},
      {"SelectGameEscapeState", "SwitchRoomFacade.ClosePetCardFlow",
       [](EscapeRig& r) { r.Get<GameUI::SelectGameEscapeObserver>()->CloseSelectGameUI(); },
       "SelectPetEscapeState"},
  };
  for (const Case& c : cases) {
    Enter(c.state);
    // Entering a state may record calls too, so the list is emptied between entry and press.
    recorder->Clear();
    PressBack();
    EXPECT_EQ(recorder->Calls(), (Strings{c.call})) << c.state;
    EXPECT_EQ(Current(), c.state);  // the stand-ins report nothing
    // The fixture is itself an EscapeRig, so it can be passed to the row's function.
    c.report(*this);
    EXPECT_EQ(Current(), c.after) << c.state;
  }
  // The last row closed the game selection, and that must take its flag down too, or the shop
  // would later return there.
  EXPECT_FALSE(flags->GetPetCardUIStatus());
  EXPECT_TRUE(Warnings().empty());
}

// The activity menu's exit reports itself, so one press leaves the cat selection.
TEST_F(EscapeStatesTest, BackInTheCatSelectionRunsTheActivityMenusExitWhichReportsItself) {
  // No report is sent by the test here: the presenter is the real one, and its exit tells the
  // observer within the same press. The recorder sees only the sound that the fake menu view was
  // asked to play.
  Enter("SelectPetEscapeState");
  recorder->Clear();
  PressBack();
  EXPECT_EQ(recorder->Calls(), (Strings{"Menu.PlayExitButtonSound"}));
  EXPECT_EQ(Current(), "MainPetRoomEscapeState");
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(EscapeStatesTest, TheOtherStatesIgnoreTheBackKey) {
  // These are 16 of the 23 states. The other seven act on the key and are covered by the tests
  // above: room, quit dialog, settings, announcement, daily reward, cat selection and game
  // selection.
  for (const char* state :
       {"NoneEscapeState", "AnnouncementContentEscapeState", "ApparelRoomEscapeState", "FeedRoomEscapeState",
        "PinBallGameEscapeState", "AdvertisingEscapeState", "StoreEscapeState", "MilestoneEscapeState",
        "BubbleGameEscapeState", "TutorialEscapeState", "AchievementEscapeState", "FacilityEscapeState",
        "GaShaPonEscapeState", "ChangePetSlotEscapeState", "TakePhotoEscapeState", "SeasonPassEscapeState"}) {
    Enter(state);
    recorder->Clear();
    PressBack();
    EXPECT_EQ(Current(), state);
    EXPECT_TRUE(recorder->Calls().empty()) << state;
  }
  // The manager logs an error for a state with no back-press action, so an empty console shows
  // that these states do have one and that it does nothing. A new state that should ignore the key
  // needs such an empty action as well.
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(EscapeStatesTest, ATutorialEndLeadsOnBySection) {
  // selectPet is the expected select-pet flag after the end report, which decides where later
  // screens return to.
  struct Case {
    TutorialSection section;
    const char* to;
    bool selectPet;
  };
  // Three sections have an ending of their own. For Milestone and PinBallGame the report changes
  // nothing and the machine stays in the tutorial state, without a warning.
  const Case cases[] = {
      {TutorialSection::LittlePirrinGame, "AnnouncementEscapeState", true},
      {TutorialSection::InstallFacility, "MainPetRoomEscapeState", false},
      {TutorialSection::BubbleGame, "NoneEscapeState", false},
      {TutorialSection::Milestone, "TutorialEscapeState", false},
      {TutorialSection::PinBallGame, "TutorialEscapeState", false},
  };
  for (const Case& c : cases) {
    // Clears the flag that the LittlePirrinGame row raises; left up, it would fail the rows after
    // it.
    flags->Initialize();
    Enter("TutorialEscapeState");
    Get<GameUI::TutorialEscapeObserver>()->EndTutorial(c.section);
    EXPECT_EQ(Current(), c.to);
    EXPECT_EQ(flags->GetSelectPetUIStatus(), c.selectPet) << c.to;
  }
  // The board after the slot-game tutorial returns to the activity menu.
  flags->Initialize();
  Enter("TutorialEscapeState");
  Get<GameUI::TutorialEscapeObserver>()->EndTutorial(TutorialSection::LittlePirrinGame);
  // The same report led to the room in the test of the closing features. Here the tutorial's end
  // has raised the select-pet flag, so it leads to the menu.
  Get<GameUI::AnnouncementEscapeObserver>()->HideAnnouncementAfterFirstTime();
  EXPECT_EQ(Current(), "SelectPetEscapeState");
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(EscapeStatesTest, FacilityModeAlwaysEndsInTheRoomAndEntryOnlySlotsWaitForTheirState) {
  // Neither state has been entered, so no handler is registered and the reports stop at the
  // observers. That is why there is no warning, unlike a report whose handler was left behind.
  Get<GameUI::FacilityEscapeObserver>()->CloseFacility();  // never entered: nothing
  Get<GameUI::AchievementEscapeObserver>()->CloseAchievement();
  EXPECT_EQ(Current(), "NoneEscapeState");
  EXPECT_TRUE(Warnings().empty());
  Get<GameUI::DailyRewardEscapeObserver>()->DoNotNeedOpenDailyAwardPanel();
  // Goes through the menu first, so that the select-pet flag is up when facility mode starts.
  Get<GameUI::SelectPetEscapeObserver>()->OnSelectPetEvent();
  Get<GameUI::FacilityEscapeObserver>()->EnterFacilityMode();
  EXPECT_EQ(Current(), "FacilityEscapeState");
  EXPECT_TRUE(flags->GetSelectPetUIStatus());
  // The facility state has no transition to the menu, so closing leads to the room even though it
  // was opened from the menu.
  Get<GameUI::FacilityEscapeObserver>()->CloseFacility();
  EXPECT_EQ(Current(), "MainPetRoomEscapeState");
  // The flag has to fall along with the state: still up, it would send the next closed screen to
  // the menu while the player is in the room.
  EXPECT_FALSE(flags->GetSelectPetUIStatus());
  EXPECT_FALSE(flags->GetFacilityStatus());
}

}  // namespace
