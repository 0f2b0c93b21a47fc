// The sections over the first cat in the running game: which one starts for which cat, what the room looks
// like while it runs, how the pin-ball section ends, and a section whose file cannot be played.
#include "tutorial/sections/tutorial_sections.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/services/analytics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "engine/ui/visible_screen.h"
#include "framework/exceptions.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/logging/loggers.h"
#include "framework/statemachine/state_machine.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/increase_pet_room_level_holders.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/statemachine/pet_room_status.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petroom/views/pet_view.h"
#include "petslots/switch_room_facade.h"
#include "rewards/definitions/store_item_define.h"
#include "rewards/treasure/treasure_box_buying.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "slotgame/award/bet_amounts.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/betting/gambling.h"
#include "slotgame/lamps/lamp_converters.h"
#include "slotgame/lamps/lamp_enum.h"
#include "slotgame/shell/game_system_shell.h"
#include "support/main_scene_runner.h"
#include "support/thrown_message.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"
#include "tutorial/tutorial_services.h"
#include "ui/backkey/escape_state_machine.h"

namespace {

namespace fs = std::filesystem;
using GameLogic::TutorialSystem::TutorialProgressRecorder;
using GameLogic::TutorialSystem::TutorialSection;

constexpr const char* kFirstGuide = "Meow! Nice to meet you. I am your new cat!";

// A new player whose first cat starts at the level and intimacy; other cats, other assets when given.
TestSupport::SceneStart Cats(int level, int intimacy, std::vector<int> startPets = {},
                             std::string assets = "") {
  TestSupport::SceneStart start;
  start.petLevel = level;
  start.petIntimacy = intimacy;
  start.startPets = std::move(startPets);
  start.assetFolder = std::move(assets);
  return start;
}

struct TutorialSectionsTest : ::testing::Test {
  void Start(const TestSupport::SceneStart& start) {
    ASSERT_TRUE(TestSupport::StartInMainScene(runner, folder, status, log, nullptr, start)) << status.str();
    // The player's data, then the download dialog's answer and the room's loading.
    Frames(120);
    TestSupport::AnswerDownload(Rt());
  }
  void TearDown() override {
    if (runner) TestSupport::StopMainScene(runner, folder);
  }
  Engine::Runtime& Rt() { return runner->GetRuntime(); }
  template <class T>
  std::shared_ptr<T> Get() {
    return GameFramework::KernelInitializer::GetInstance().GetKernel()->Get<T>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Rt().Step();
  }
  bool Shown(const std::string& path) {
    auto* object = Rt().FindAny(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  std::string Text(const std::string& path) {
    auto* object = Rt().FindAny(path);
    return object == nullptr ? "" : object->GetComponent<Engine::UI::Text>()->GetText();
  }
  // The class of the back key's current state.
  std::string EscapeState() {
    Engine::DI::Request request;
    request.service = &typeid(GameUI::EscapeStateMachine);
    request.tag = &typeid(GameUI::EscapeStateMachineTag);
    auto kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
    return kernel->Resolve<GameUI::EscapeStateMachine>(request)->GetCurrentState()->ClassName();
  }
  // Each guide pressed whenever one shows and takes the press (the steps between wait for their timers, the
  // games, their tables and the server), as long as the condition holds; a press a frame at most.
  template <class Condition>
  void PressGuidesWhile(Condition condition) {
    auto& events = Rt().Extension<Engine::UI::EventSystem>();
    int frames = 0;
    for (; frames < 20000 && condition(); ++frames) {
      const char* guide = Shown("TouchUIView")         ? "TouchUIView/touchBtn"
                          : Shown("SpotLightHintView") ? "SpotLightHintView/fullScreenButton_"
                                                       : nullptr;
      if (guide != nullptr) events.Click(guide);
      Frames(1);
    }
    ASSERT_LT(frames, 20000);
  }
  // Guides pressed until step `index` of the running section has started.
  void PressGuidesUntilStep(int index) {
    PressGuidesWhile([&] { return Lines("Run tutorial step: " + std::to_string(index)) == 0; });
  }
  // What the screen shows of the element whose path ends so: a text, a sprite or a number ("" when hidden).
  std::string OnScreen(const std::string& pathEnd) {
    for (const auto& canvas : Engine::UI::ListVisible(Rt()))
      for (const auto& element : canvas.elements)
        if (element.path.size() >= pathEnd.size() &&
            element.path.compare(element.path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0)
          return element.text;
    return "";
  }
  int Lines(const std::string& text) const {
    int count = 0;
    for (const auto& line : log->Lines())
      if (line.text.find(text) != std::string::npos) ++count;
    return count;
  }

  std::unique_ptr<CatGame::Runner> runner;
  // One folder per process and test: ctest runs the tests of this file side by side.
  fs::path folder =
      fs::temp_directory_path() / ("catgame-tutorial-sections-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::ostringstream status;
  std::shared_ptr<Logging::MemoryLogger> log = std::make_shared<Logging::MemoryLogger>();
};

// A new cat: the room is prepared and waits for the intro animation, then the first guide shows behind the
// blocking panel and the start is reported; the pin-ball check right after does not start.
TEST_F(TutorialSectionsTest, ANewFirstCatGetsTheBubbleGameSectionAfterTheIntro) {
  Start(Cats(1, 0));
  auto progress = Get<TutorialProgressRecorder>();
  EXPECT_FALSE(progress->IsTeaching());
  EXPECT_FALSE(Shown("TeachingBlockView"));
  EXPECT_FALSE(Shown("FunctionUIView"));
  // The first step's guide is up for its one second after the intro.
  for (int frame = 0; frame < 1000 && Lines("Run tutorial step: 0") == 0; ++frame) Frames(1);
  EXPECT_TRUE(progress->IsSectionRunning(TutorialSection::BubbleGame));
  EXPECT_TRUE(Shown("TeachingBlockView"));
  EXPECT_EQ(Text("CatConversationView/petConversationText_"), kFirstGuide);
  EXPECT_EQ(Lines("Run tutorial step: 0"), 1);
  auto* analytics = dynamic_cast<Engine::FakeAnalyticsService*>(Get<Engine::IAnalyticsService>().get());
  ASSERT_NE(analytics, nullptr);
  const auto starts = analytics->EventsNamed(Engine::kTutorialStartEvent);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(std::get<std::string>(*Engine::FindParameter(starts[0].parameters, "tutorial_id")), "0");
}

// Played through, the first tutorial's talk reaches the server and the cat list is read again, so the
// pin-ball section follows in the same session.
TEST_F(TutorialSectionsTest, ThePinBallSectionFollowsTheFirstTutorial) {
  Start(Cats(1, 0));
  auto progress = Get<TutorialProgressRecorder>();
  for (int frame = 0; frame < 1000 && !progress->IsTeaching(); ++frame) Frames(1);
  ASSERT_TRUE(progress->IsSectionRunning(TutorialSection::BubbleGame));
  // Up to the last step, then its press.
  PressGuidesWhile([&] { return Lines("Run tutorial step: 7") == 0; });
  PressGuidesWhile([&] { return Lines("Run tutorial step: 0") == 1; });
  for (int frame = 0; frame < 300 && !progress->IsSectionRunning(TutorialSection::PinBallGame); ++frame)
    Frames(1);
  EXPECT_TRUE(progress->IsSectionRunning(TutorialSection::PinBallGame));
  EXPECT_EQ(Lines("Run tutorial step: 7"), 1);
  EXPECT_EQ(Text("TouchUIView/displayTransform_/txt"), "Play a game");
  EXPECT_TRUE(Shown("TeachingBlockView"));
  EXPECT_EQ(EscapeState(), "TutorialEscapeState");
}

// Each side of the bounds where neither section runs.
TEST_F(TutorialSectionsTest, NoSectionRunsForACatPastTheFirstOrNotAtThePinBallLevel) {
  struct Case {
    TestSupport::SceneStart start;
    bool firstRecordedDone;
  };
  for (const Case& c : {Case{Cats(1, 5), true}, Case{Cats(1, 0, {1}), true}, Case{Cats(2, 1000), true},
                        Case{Cats(2, 1001), true}, Case{Cats(3, 0), true}}) {
    log->Clear();
    Start(c.start);
    Frames(300);
    const std::string what = std::to_string(c.start.petLevel) + "/" + std::to_string(c.start.petIntimacy);
    auto progress = Get<TutorialProgressRecorder>();
    EXPECT_FALSE(progress->IsTeaching()) << what;
    EXPECT_EQ(progress->IsSectionCompleted(TutorialSection::Milestone), c.firstRecordedDone) << what;
    EXPECT_FALSE(Shown("TeachingBlockView")) << what;
    EXPECT_EQ(Lines("Run tutorial step:"), 0) << what;
    TestSupport::StopMainScene(runner, folder);
  }
}

// Level 2 below 1000: the pin-ball section runs; played through, it is completed and the room's cat can be
// touched again.
TEST_F(TutorialSectionsTest, ThePinBallSectionRunsBelow1000AndEndsCompleted) {
  Start(Cats(2, 999));
  Frames(60);
  auto progress = Get<TutorialProgressRecorder>();
  ASSERT_TRUE(progress->IsSectionRunning(TutorialSection::PinBallGame));
  EXPECT_TRUE(Shown("TeachingBlockView"));
  EXPECT_EQ(Text("TouchUIView/displayTransform_/txt"), "Play a game");
  EXPECT_EQ(EscapeState(), "TutorialEscapeState");
  PressGuidesWhile([&] { return progress->IsTeaching(); });
  EXPECT_FALSE(progress->IsTeaching());
  EXPECT_TRUE(progress->IsSectionCompleted(TutorialSection::PinBallGame));
  EXPECT_FALSE(Shown("TeachingBlockView"));
  EXPECT_EQ(Lines("Run tutorial step: 14"), 1);
  // The back key leaves its tutorial state by the slot game's end, which the pin-ball section reports.
  EXPECT_EQ(EscapeState(), "AnnouncementEscapeState");
}

// A name no step plays: logged at Error when the file loads, and the section never starts.
TEST_F(TutorialSectionsTest, ASectionFileNamingAnUnknownStepNeverStarts) {
  const fs::path assets = folder.string() + "-assets";
  fs::remove_all(assets);
  fs::copy(CatGame::DefaultAssetFolder(), assets, fs::copy_options::recursive);
  std::ofstream(assets / "Tutorial/BubbleGameSection.json", std::ios::trunc)
      << R"({"teachingStepPackages_":[{"stepData_":[{"stepName":"Info"},{"stepName":"info"}]}]})";
  Start(Cats(1, 0, {}, assets.string()));
  Frames(1000);
  EXPECT_EQ(log->Count(Logging::LogLevelEnum::Error, "cant find step of :info"), 1);
  EXPECT_FALSE(Get<TutorialProgressRecorder>()->IsTeaching());
  EXPECT_FALSE(Shown("TeachingBlockView"));
  EXPECT_EQ(Lines("Run tutorial step:"), 0);
  TestSupport::StopMainScene(runner, folder);
  fs::remove_all(assets);
}

TEST(TutorialCheckerTest, RefusesTheSectionsTheGameDoesNotStart) {
  GameLogic::TutorialSystem::TutorialChecker checker(nullptr, nullptr);
  for (auto section :
       {TutorialSection::Milestone, TutorialSection::LittlePirrinGame, TutorialSection::InstallFacility}) {
    EXPECT_NE(ThrownMessage<GameFramework::ArgumentOutOfRangeException>([&] {
                checker.CheckToStart(section);
              }).find("section"),
              std::string::npos);
  }
}

// The slot-game section, which the game does not start, started as its own check would start it: one scripted
// spin of the feed room with a bet, the tutorial's boxes opened locally, the level-up panel, and back to the
// room with the client's own level-up; then the room is back to normal play.
TEST_F(TutorialSectionsTest, TheSlotGameSectionPlaysItsScriptedGameThroughToTheRoom) {
  namespace Rewards = GameLogic::RewardSystem;
  namespace Slot = GameLogic::LittlePirrinGame;
  Start(Cats(2, 1000));  // no other section runs for it
  auto progress = Get<TutorialProgressRecorder>();
  ASSERT_FALSE(progress->IsTeaching());
  // As the first tutorial leaves them.
  auto cat = Get<GameLogic::PetRoomSystem::CompositePetViewContainer>()->GetPetOfSlotIndex(0)->GetPetView();
  cat->ClosePetColliders();
  Get<GameLogic::TutorialSystem::LittlePirrinGameTutorialSection>()->CheckToStart();
  ASSERT_TRUE(progress->IsSectionRunning(TutorialSection::LittlePirrinGame));
  EXPECT_EQ(EscapeState(), "TutorialEscapeState");
  EXPECT_TRUE(Shown("TeachingBlockView"));

  // "EnterFeedRoom": the feed room with the player's coins as the game's credit.
  PressGuidesUntilStep(3);
  EXPECT_EQ(OnScreen("FeedRoomCanvas/LittlePirrinGameCreditView/creditUINumberAnimator_"), "3000");
  // "Bet": one bet on each of the nine slots, and the start button free.
  PressGuidesUntilStep(5);
  EXPECT_EQ(OnScreen("FeedRoomCanvas/CurrentBetView/currentBetNumber_"), "9");
  EXPECT_FALSE(Shown("BlockadeStartView"));
  // "Go": the scripted seven pays its 40 on the bet of one; the check-out offers the tutorial's boxes.
  PressGuidesUntilStep(6);
  EXPECT_EQ(Get<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder>()->GetIncreaseIntimacyAmount(), 40);
  for (int frame = 0; frame < 600 && !Shown("GameCheckOutView"); ++frame) Frames(1);
  ASSERT_TRUE(Shown("GameCheckOutView"));
  EXPECT_EQ(Text("TreasureBoxPanelView/SingleAwardBoxView0/unlockScoreText_"), "40分");
  // "EnterTreasureBox" once the bar has reached the first box; "TreasureBox" opens it with no request.
  PressGuidesUntilStep(7);
  const int sent = Lines("[Status]:Send");
  PressGuidesUntilStep(8);
  EXPECT_FALSE(Shown("TreasureBoxPanelView/SingleAwardBoxView0/treasureBoxBtn_"));
  EXPECT_EQ(Lines("[Status]:Send"), sent);
  // "ExitTreasureBox": Next leaves the boxes for the level-up panel.
  PressGuidesUntilStep(9);
  EXPECT_TRUE(Shown("PetLevelUpPanelView"));
  EXPECT_FALSE(Shown("TreasureBoxPanelView"));
  // "EnterPetLevelPanel" at the bar's end, then "ExitPetLevelPanel": back in the room, the gain below the
  // next level on the client only, and the room's level-up performance flies the one star.
  PressGuidesUntilStep(11);
  EXPECT_TRUE(Shown("PetRoomCanvas"));
  EXPECT_FALSE(Shown("GameCheckOutView"));
  EXPECT_EQ(OnScreen("SelectPetView/levelTxt_"), "Lv.2");
  EXPECT_EQ(Get<GameLogic::PetRoomSystem::IncreasePetStartHolder>()->GetObtainStarAmount(), 1);
  EXPECT_TRUE(Get<GameLogic::PetRoomSystem::PetRoomStatusModel>()->IsExist(
      GameLogic::PetRoomSystem::PetRoomStatusEnum::RoomLevelUp));
  // Only the game's own record told the server of the gain; the level-up sent nothing.
  EXPECT_EQ(Lines("AddPetRoomEXP"), 0);
  EXPECT_EQ(Lines("AddPlayerPetIntimacy [Content]:{\"PlayerID\":\"1\",\"PetID\":0,\"Intimacy\""), 1);
  // Its last guide: the section ends, the back key leaves its tutorial state, the cat takes touches.
  PressGuidesWhile([&] { return EscapeState() == "TutorialEscapeState"; });
  EXPECT_EQ(EscapeState(), "AnnouncementEscapeState");
  EXPECT_FALSE(Shown("TeachingBlockView"));
  EXPECT_FALSE(Shown("TouchUIView"));  // no guide left to press, which would play the section again
  EXPECT_FALSE(Shown("SpotLightHintView"));
  EXPECT_EQ(Lines("Run tutorial step:"), 12);  // each of its steps once
  for (auto* collider : cat->GetPetColliders()) EXPECT_TRUE(collider->IsEnabled());
  // The room's next start plays the level-up performance: the one star flies to the room's bar.
  Engine::DI::Request roomMachine;
  roomMachine.service = &typeid(GameFramework::StateMachineSystem::StateMachine);
  roomMachine.tag = &typeid(GameLogic::PetRoomSystem::PetRoomStateMachine);
  GameFramework::KernelInitializer::GetInstance()
      .GetKernel()
      ->Resolve<GameFramework::StateMachineSystem::StateMachine>(roomMachine)
      ->Transit("Init");
  bool starFlew = false;
  for (int frame = 0; frame < 600 && !starFlew; ++frame, Frames(1))
    starFlew = OnScreen("PetRoomLevelUiView/flyingStarNumber_") == "1";
  EXPECT_TRUE(starFlew);

  // Normal play again: the level's boxes, awards through the server, the random drawer.
  EXPECT_NE(Get<Rewards::TreasureBoxAwardDrawer>()->GetTreasureBox(),
            Get<GameLogic::TutorialSystem::TreasureBoxSettingContents>()->treasureBoxSetting_);
  auto coins = std::make_shared<Rewards::StoreItemDefine>();
  coins->type = "C";
  coins->amount = 10;
  auto buyer = Get<Rewards::TreasureBoxBuyer>();
  buyer->SetAwardItem({coins, coins, coins});
  const int before = Lines("[Status]:Send");
  buyer->AcquiredBox(0);
  Frames(30);
  EXPECT_GT(Lines("[Status]:Send"), before);
  // The next game, entered as the select-game panel enters it: its spin draws at random, not the script.
  Get<GameLogic::PetSlotSystem::SwitchRoomFacade>()->EnterFeedRoom();
  Get<Slot::LittlePirrinGameFacade>()->StartGame();
  Frames(60);
  Get<Slot::SequenceAwardDrawer>()->SetSequenceLamps({{Slot::LampEnum::Cherry}});
  Rt().GetRandom().Seed(1);
  auto gambling = Get<Slot::GamblingFacade>();
  gambling->IncreaseAllInOneTime();
  gambling->StartDrawWheelAward();
  const int drawn = Get<Slot::AwardDataSetter>()->GetAfterModifiedDrawAwardData()->AwardID;
  EXPECT_NE(Get<Slot::PositionIdAndLampEnumConverter>()->GetLampEnum(drawn), Slot::LampEnum::Cherry);
}

// The slot-game section's own check: only for a first cat at level 2 whose section is not recorded done.
TEST_F(TutorialSectionsTest, TheSlotGameSectionStartsOnlyAtLevelTwoUntilItIsCompleted) {
  struct Case {
    TestSupport::SceneStart start;
    bool completed;
    bool runs;
  };
  for (const Case& c : {Case{Cats(2, 1000), false, true}, Case{Cats(1, 5), false, false},
                        Case{Cats(3, 0), false, false}, Case{Cats(2, 1000), true, false}}) {
    log->Clear();
    Start(c.start);
    Frames(60);
    const std::string what = std::to_string(c.start.petLevel) + (c.completed ? " completed" : "");
    auto progress = Get<TutorialProgressRecorder>();
    if (c.completed) progress->CompleteSection(TutorialSection::LittlePirrinGame);
    Get<GameLogic::TutorialSystem::LittlePirrinGameTutorialSection>()->CheckToStart();
    Frames(2);
    EXPECT_EQ(progress->IsSectionRunning(TutorialSection::LittlePirrinGame), c.runs) << what;
    EXPECT_EQ(Shown("TeachingBlockView"), c.runs) << what;
    EXPECT_EQ(Lines("Run tutorial step: 0"), c.runs ? 1 : 0) << what;
    TestSupport::StopMainScene(runner, folder);
  }
}

}  // namespace
