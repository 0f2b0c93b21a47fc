// A bubble game's whole road in the running room: the conversation bubble's tap prepares the room and starts
// the drawn game; its end reopens the room, shows the gain, sends the interaction and intimacy requests and
// fills the cat's level bar; then the conversation timer runs again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "bubbles/activation/pet_bubble_activation.h"
#include "bubbles/games/pet_bubble_games.h"
#include "bubbles/pet_bubble_facade.h"
#include "bubbles/reward/increase_pet_bubble_game_intimacy_processor.h"
#include "bubbles/touching/pet_touching_game.h"
#include "bubbles/watching/pet_bubble_watching_game.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/loggers.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "support/main_scene_runner.h"
#include "support/scene_call_log.h"

namespace {

namespace fs = std::filesystem;
namespace Bubbles = GameLogic::PetBubbleSystem;
using GameLogic::PetRoomSystem::PetMovingSituation;
using GameNetwork::PetBubbleGameType;
using Strings = std::vector<std::string>;

struct BubbleGameFlowTest : ::testing::Test {
  void Start(int petLevel, int petIntimacy) {
    TestSupport::SceneStart start;
    start.petLevel = petLevel;
    start.petIntimacy = petIntimacy;
    ASSERT_TRUE(TestSupport::StartInMainScene(runner, folder, status, log, nullptr, start)) << status.str();
    Frames(120);
    TestSupport::AnswerDownload(Rt());
    kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
    recorder = TestSupport::BindSceneCallLog(Rt());
    recorder->KeepAcrossFrames(true);
    recorder->Clear();
    log->Clear();
    // The new player's reached free row is unclaimed, so each flow end puts the season pass's dot back.
    kernel->Get<GameLogic::PetRoomSystem::FunctionButtonPresenter>()->SetSeasonPassHint(false);
  }
  void TearDown() override {
    if (recorder) recorder->KeepAcrossFrames(false);
    recorder.reset();
    kernel.reset();
    if (runner) TestSupport::StopMainScene(runner, folder);
  }
  Engine::Runtime& Rt() { return runner->GetRuntime(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Rt().Step();
  }
  // Frames until the check holds, at most a minute of them.
  template <class F>
  bool FramesUntil(F check) {
    for (int i = 0; i < 3600; ++i) {
      if (check()) return true;
      Rt().Step();
    }
    return check();
  }
  bool Shown(const std::string& path) {
    auto* object = Rt().FindAny(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  std::string Text(const std::string& path) {
    auto* object = Rt().FindAny(path);
    auto* text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
    return text ? text->GetText() : "<none>";
  }
  Engine::UI::ClickResult Click(const std::string& path) {
    return Rt().Extension<Engine::UI::EventSystem>().Click(path);
  }
  // The reward flow ended: its end has the season pass recompute its hint, which shows the dot again.
  int FlowEnds() { return Shown("seasonPassHintObject_") ? 1 : 0; }
  std::shared_ptr<GameLogic::PetRoomSystem::PetModel> Cat0() {
    return kernel->Get<GameLogic::PetRoomSystem::IPetRoomModel>()->GetPetModels()[0];
  }
  // The paths of the requests sent since the set-up, in order.
  Strings SentPaths() {
    Strings sent;
    for (const auto& line : log->Lines()) {
      const auto at = line.text.find("Send [URL]:");
      if (at == std::string::npos) continue;
      const std::string rest = line.text.substr(at);
      const auto end = rest.find(" [Content]");
      const auto slash = rest.rfind('/', end);
      sent.push_back(rest.substr(slash + 1, end - slash - 1));
    }
    return sent;
  }
  // The fill of the selected cat's level bar.
  float Bar() { return Rt().FindAny("SelectPetView/expBar_")->GetTransform().LocalScale().x; }
  bool TouchClosed() {
    return kernel->Get<GameLogic::PetRoomSystem::TouchScreenSwitcher>()->IsNormalUIOpenFunction();
  }

  std::unique_ptr<CatGame::Runner> runner;
  // One folder per test: ctest runs the tests of a file side by side.
  fs::path folder = fs::temp_directory_path() /
                    ("catgame-bubble-game-flow-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::ostringstream status;
  std::shared_ptr<Logging::MemoryLogger> log = std::make_shared<Logging::MemoryLogger>();
  std::shared_ptr<Engine::DI::Kernel> kernel;
  std::shared_ptr<TestSupport::CallRecorder> recorder;
};

// A busy cat always talks: its line shows, a tap ends the game, and the day's first game at level 2 pays the
// cat's full 35 through the requests; the bar's end stores it and the room is the player's again.
TEST_F(BubbleGameFlowTest, ATalkingGamePaysItsIntimacyAndHandsTheRoomBack) {
  Start(2, 1000);
  const int before = Cat0()->GetCurrentIntimacy();
  kernel->Get<GameLogic::PetRoomSystem::CompositePetViewContainer>()
      ->GetPetOfSlotIndex(0)
      ->SetPetMovingSituation(PetMovingSituation::Touching);
  kernel->Get<Bubbles::PetBubbleActivator>()->OpenPetBubble(0, Bubbles::PetBubbleState::Conversation);
  Frames(2);
  ASSERT_EQ(Click("PetConversationBubbleUnitView0/clickBubbleButton_"), Engine::UI::ClickResult::Clicked);
  ASSERT_TRUE(FramesUntil([&] { return Shown("PetConversationContentView"); }));
  const float barBefore = Bar();  // the cat is selected by now
  EXPECT_EQ(Text("PetConversationContentView/petConversationText_").rfind("Mochi: ", 0), 0u)
      << Text("PetConversationContentView/petConversationText_");
  EXPECT_TRUE(TouchClosed());
  EXPECT_FALSE(Shown("FunctionUIView"));

  ASSERT_EQ(Click("InvisibleTouchView/fullScreenButton_"), Engine::UI::ClickResult::Clicked);
  EXPECT_FALSE(Shown("PetConversationContentView"));
  ASSERT_TRUE(FramesUntil([&] { return Shown("IncreasePetIntimacyEffectView"); }));
  EXPECT_FALSE(Shown("PetConversationBubbleUnitView0"));
  EXPECT_EQ(Text("IncreasePetIntimacyEffectView/increaseIntimacyNumber_"), "35");
  ASSERT_TRUE(FramesUntil([&] { return FlowEnds() == 1; }));
  EXPECT_EQ(Cat0()->GetCurrentIntimacy(), before + 35);
  EXPECT_GT(Bar(), barBefore);
  const Strings sent = SentPaths();
  const Strings chain{"AddPetInteractiveCountRecord", "AddPlayerPetIntimacy", "GetPetRoomInfo"};
  std::size_t at = 0;
  for (const auto& path : sent)
    if (at < chain.size() && path == chain[at]) ++at;
  EXPECT_EQ(at, chain.size()) << ::testing::PrintToString(sent);
  EXPECT_FALSE(TouchClosed());
  EXPECT_TRUE(Shown("FunctionUIView"));
}

// A failed touching game hands the room back at once: no gain, no request, and the flow ends.
TEST_F(BubbleGameFlowTest, AFailedTouchingGameSendsNothing) {
  Start(2, 1000);
  const int before = Cat0()->GetCurrentIntimacy();
  auto processor = kernel->Get<Bubbles::IncreasePetBubbleGameIntimacyProcessor>();
  processor->SetBubbleGameState(0, PetBubbleGameType::TouchingGame);
  processor->PerformanceIncreaseFlowAfterCheck(false);
  EXPECT_EQ(FlowEnds(), 1);
  Frames(120);
  EXPECT_FALSE(Shown("IncreasePetIntimacyEffectView"));
  EXPECT_EQ(SentPaths(), Strings{});
  EXPECT_EQ(Cat0()->GetCurrentIntimacy(), before);
  EXPECT_FALSE(TouchClosed());
}

// The tutorial's entry for cat 0 at level 1 shows its own amount, sends nothing and keeps the room's touch
// closed for the tutorial's next step.
TEST_F(BubbleGameFlowTest, TheTutorialEntryShowsItsAmountAndSendsNothing) {
  Start(1, 1);
  kernel->Get<Bubbles::PetBubbleFacade>()->PerformanceTutorialIncreaseFlow(0, 7);
  ASSERT_TRUE(FramesUntil([&] { return Shown("IncreasePetIntimacyEffectView"); }));
  EXPECT_EQ(Text("IncreasePetIntimacyEffectView/increaseIntimacyNumber_"), "7");
  ASSERT_TRUE(FramesUntil([&] { return FlowEnds() == 1; }));
  EXPECT_EQ(SentPaths(), Strings{});
  EXPECT_EQ(Cat0()->GetCurrentIntimacy(), 1 + 7);
  EXPECT_TRUE(TouchClosed());
}

// The watching game with the sample settings, advanced by its own updates: the cat's text for a second, then
// the countdown from the fixed 5 down to 0, and one success; a replay starts from the text again.
TEST_F(BubbleGameFlowTest, TheWatchingGameCountsDownAndSucceedsOnce) {
  Start(2, 1000);
  auto game = kernel->Get<Bubbles::PetBubbleWatchingGame>();
  Strings ends;
  game->RegisterBubbleGameEndEvent([&](bool result) { ends.push_back(result ? "true" : "false"); });
  const std::string text = kernel->Get<GameFramework::LocalizationTextHandler>()->GetTextByKey(
      Bubbles::PetBubbleWatchingGame::kConversationKey);
  ASSERT_NE(text, Bubbles::PetBubbleWatchingGame::kConversationKey);
  for (int play = 0; play < 2; ++play) {
    SCOPED_TRACE(play);
    game->GameStart(0, 0);
    game->OnUpdate(0.0f);
    EXPECT_EQ(Text("PetConversationContentView/petConversationText_"), text);
    EXPECT_TRUE(Shown("PetConversationContentView"));
    EXPECT_FALSE(Shown("BubbleGameTimerView"));
    Strings numbers;
    float seconds = 0;
    while (ends.size() == static_cast<std::size_t>(play) && seconds < 30) {
      game->OnUpdate(0.25f);
      seconds += 0.25f;
      const std::string number = Shown("BubbleGameTimerView") ? Text("BubbleGameTimerView/timerNumber_") : "";
      if (!number.empty() && (numbers.empty() || numbers.back() != number)) numbers.push_back(number);
      if (seconds == 1.0f) {
        EXPECT_FALSE(Shown("PetConversationContentView"));
      }
    }
    EXPECT_EQ(numbers, (Strings{"5", "4", "3", "2", "1", "0"}));
    ASSERT_EQ(ends.size(), static_cast<std::size_t>(play + 1));
    EXPECT_EQ(ends.back(), "true");
    EXPECT_FALSE(Shown("BubbleGameTimerView"));
    game->OnUpdate(10.0f);  // idle again
    EXPECT_EQ(ends.size(), static_cast<std::size_t>(play + 1));
  }
}

// The touching game in the room, started as a tap would: left alone it fails after ten seconds with its fail
// text and the room comes back with nothing sent; stroked to a full bar it succeeds and pays its intimacy.
TEST_F(BubbleGameFlowTest, TheTouchingGameFailsUntouchedAndPaysWhenStroked) {
  for (bool stroke : {false, true}) {
    SCOPED_TRACE(stroke);
    Start(2, 1000);
    const int before = Cat0()->GetCurrentIntimacy();
    kernel->Get<Bubbles::PetBubbleGameHandler>()->SetBubbleGameState(0, PetBubbleGameType::TouchingGame);
    kernel->Get<Bubbles::IncreasePetBubbleGameIntimacyProcessor>()->SetBubbleGameState(
        0, PetBubbleGameType::TouchingGame);
    kernel->Get<Bubbles::PetBubbleGameHandler>()->GameStart();
    Frames(1);
    EXPECT_TRUE(Shown("PetTouchingGameView"));
    EXPECT_TRUE(Shown("PreparingPetTouchingView"));
    EXPECT_EQ(Text("PetConversationContentView/petConversationText_"),
              kernel->Get<GameFramework::LocalizationTextHandler>()->GetTextByKey(
                  Bubbles::PetBubbleTouchingGame::kConversationKey));
    if (stroke) {
      // One finger moves 1000 pixels and stays: 0.2 of the bar per update until it lifts.
      auto& input = Rt().GetInput();
      input.BeginTouch(0, {100, 100});
      Frames(1);
      input.MoveTouch(0, {100, 1100});
      Frames(2);
      EXPECT_TRUE(Shown("PetTouchingGameView/heartObject_"));
      EXPECT_FALSE(Shown("PreparingPetTouchingView"));
      Frames(10);
      input.EndTouch(0);
    } else {
      Frames(600);
      EXPECT_FALSE(Shown("PetTouchingGameView"));
      EXPECT_EQ(Text("PetConversationContentView/petConversationText_"),
                kernel->Get<GameFramework::LocalizationTextHandler>()->GetTextByKey(
                    Bubbles::PetBubbleTouchingGame::kFailKey));
    }
    ASSERT_TRUE(FramesUntil([&] { return FlowEnds() == 1; }));
    EXPECT_FALSE(Shown("PetTouchingGameView"));
    EXPECT_FALSE(Shown("PetConversationContentView"));
    EXPECT_EQ(Cat0()->GetCurrentIntimacy(), before + (stroke ? 35 : 0));
    EXPECT_EQ(SentPaths().empty(), !stroke);
    EXPECT_FALSE(TouchClosed());
    TearDown();
  }
}

}  // namespace
