// The result statement inside the running main scene (embedded server, fixed 60 Hz frames): each game's
// result reaches the statement, the count-up plays on the shared number effect the frame loop ticks, the
// server chain refreshes the balances, and the exit brings the room back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "achievements/localdata/daily_play_records.h"
#include "achievements/records/lamp_recorders.h"
#include "engine/audio/audio_source.h"
#include "engine/container/kernel.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "framework/audio/audio_clips.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/statemachine/state_machine.h"
#include "network/account/account_info.h"
#include "network/queued/queued_steps.h"
#include "petroom/increase_pet_room_level_holders.h"
#include "petroom/pet_room_initializers.h"
#include "petslots/gateway/pin_ball_game_record.h"
#include "petslots/statement/game_result_statement_facade.h"
#include "pinball/core/credit.h"
#include "pinball/core/score.h"
#include "pinball/cups/cup_procedure.h"
#include "pinball/game_result.h"
#include "pinball/pin_ball_game_loop.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "slotgame/game_system_builder.h"
#include "slotgame/shell/little_pirrin_game_leave_game_facade.h"
#include "support/main_scene_runner.h"
#include "support/scene_call_log.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"
#include "ui/canvases/game_canvas.h"

namespace {

namespace fs = std::filesystem;
using GameFramework::StateMachineSystem::StateMachine;

struct StatementInSceneTest : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(TestSupport::StartInMainScene(runner, folder, status));
    // The player's data and the room's "Init": the current cat is known.
    Frames(120);
    // The rig plays the games without the loading's download, which would send requests of its own; its
    // dialog is put away so that it covers nothing (no player reaches a game with it open).
    if (auto* download = Rt().Find("DownloadConfirmView")) download->SetActive(false);
    kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
    account = kernel->Get<GameNetwork::AccountInfo>();
    // The balances as the server has them (the loading does not read them).
    auto balances = kernel->Get<GameNetwork::GetAccountInfoQueueCommand>();
    balances->Execute();
    ASSERT_TRUE(FramesUntil([&] { return account->CurrentCredits > 0; }));
    recorder = TestSupport::BindSceneCallLog(Rt());
    recorder->KeepAcrossFrames(true);
    // Named music clips, so the music played can be read.
    std::vector<GameFramework::Audio::AudioClipData> clips;
    for (auto name : GameFramework::Audio::BGMClipNames())
      clips.push_back(
          {std::string(name), std::make_shared<Engine::AudioClip>(Engine::AudioClip{std::string(name), 2})});
    *kernel->Get<GameFramework::Audio::BGMPackage>() = GameFramework::Audio::BGMPackage(clips);
    // What the game's entry leaves: the cat's level and intimacy before the game.
    kernel->Get<GameLogic::PetRoomSystem::IncreasePetLevelHolder>()->SetBeforePetLevel(1);
    kernel->Get<GameLogic::RewardSystem::BeforeStatementPetStateHolder>()->SetPetState(1, 0);
    kernel->Get<GameLogic::RewardSystem::TreasureBoxAwardDrawer>()->SetEnterFeedRoomLevel(1);
  }
  std::shared_ptr<GameLogic::LittlePirrinGame::GameCurrencyPresenter> Counter(bool coins) {
    Engine::DI::Request request;
    request.service = &typeid(GameLogic::LittlePirrinGame::GameCurrencyPresenter);
    request.tag = coins ? &typeid(GameUI::CoinTreasureTag) : &typeid(GameUI::YarnTreasureTag);
    return kernel->Resolve<GameLogic::LittlePirrinGame::GameCurrencyPresenter>(request);
  }
  // The currency bar's counters on screen: the feed room's layout shows coins and yarn, the pet room's all
  // four.
  std::string CountersShown() {
    std::string shown;
    for (const char* counter : {"creditView_", "diamondView_", "yarnView_", "silverVineView_"})
      if (Shown(std::string("GameLogicControllerCanvas/") + counter))
        shown += std::string(shown.empty() ? "" : " ") + counter;
    return shown;
  }
  void TearDown() override {
    kernel.reset();
    TestSupport::StopMainScene(runner, folder);
  }
  Engine::Runtime& Rt() { return runner->GetRuntime(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Rt().Step();
  }
  // Frames until `done`, at most `limit`; whether it held.
  template <class F>
  bool FramesUntil(F done, int limit = 1200) {
    for (int frame = 0; frame < limit && !done(); ++frame) Rt().Step();
    return done();
  }
  bool Shown(const std::string& name) {
    Engine::GameObject* object = Rt().FindAny(name);
    return object != nullptr && object->ActiveInHierarchy();
  }
  std::string RoomState() {
    Engine::DI::Request request;
    request.service = &typeid(StateMachine);
    request.tag = &typeid(GameLogic::PetRoomSystem::PetRoomStateMachine);
    return GameFramework::StateMachineSystem::TypeNameOf(
        *kernel->Resolve<StateMachine>(request)->GetCurrentState());
  }
  std::string Music() {
    auto* source = Rt().FindAny("BGMPlayer")->GetComponent<Engine::AudioSource>();
    return source->Clip() ? source->Clip()->name : "";
  }
  // The count-up ends (exit shown) and the chain's balances arrived; then the player exits.
  void PlayThroughAndExit(int yarns, int credits) {
    EXPECT_TRUE(Shown("GameResultStatementView"));
    EXPECT_TRUE(Shown("GameResultStatementView/skipButton_"));
    ASSERT_TRUE(FramesUntil([&] { return Shown("GameResultStatementView/exitButton_"); }));
    ASSERT_TRUE(FramesUntil([&] {
      return account->CurrentYarns == yarns && account->CurrentCredits == credits;
    })) << account->CurrentYarns
        << " yarns, " << account->CurrentCredits << " coins";
    EXPECT_EQ(Rt().Extension<Engine::UI::EventSystem>().Click("GameResultStatementView/exitButton_"),
              Engine::UI::ClickResult::Clicked);
    Frames(2);
    EXPECT_FALSE(Shown("GameResultStatementView"));
    EXPECT_EQ(Music(), "Home");
  }

  fs::path folder = fs::temp_directory_path() / ("catgame-statement-" + std::to_string(::getpid()));
  std::ostringstream status;
  std::unique_ptr<CatGame::Runner> runner;
  std::shared_ptr<Engine::DI::Kernel> kernel;
  std::shared_ptr<GameNetwork::AccountInfo> account;
  std::shared_ptr<TestSupport::CallRecorder> recorder;
};

TEST_F(StatementInSceneTest, TheSlotGamesRecordShowsTheStatementAndTheExitBringsTheRoomBack) {
  const int yarns = account->CurrentYarns, credits = account->CurrentCredits;
  const std::string roomBefore = RoomState();
  // The game's room is on screen when its record ends.
  Engine::DI::Request camera;
  camera.service = &typeid(GameUI::GameCamera);
  camera.tag = &typeid(GameLogic::GameSystem::LittleGameCamera);
  kernel->Resolve<GameUI::GameCamera>(camera)->Show();
  ASSERT_TRUE(Shown("GameResultCamera"));
  recorder->Clear();
  // A game that won 250 and spent 30 coins is left through the leave question; its record goes to the server
  // and its result to the statement.
  auto credit = kernel->Get<GameLogic::LittlePirrinGame::LittlePirrinGameCreditPresenter>();
  credit->SetEnterFeedRoomCredits(credits);
  credit->DecreaseCredit(30);
  kernel->Get<GameLogic::AchievementSystem::FeedAwardScoreRecorder>()->IncreaseAwardScore(
      {250, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  kernel->Get<GameLogic::LittlePirrinGame::LittlePirrinGameLeaveGameFacade>()->ShowExitGameTip();
  Rt().Step();
  ASSERT_EQ(Rt().Extension<Engine::UI::EventSystem>().Click("LeaveGameDialogView/yesButton_"),
            Engine::UI::ClickResult::Clicked);
  ASSERT_TRUE(FramesUntil([&] { return Shown("GameResultStatementView"); }));
  // The coin counter shows the coins without those spent before any reply.
  EXPECT_EQ(Counter(true)->GetCurrentAmount(), credits - 30);
  Rt().Step();
  EXPECT_EQ(CountersShown(), "creditView_ yarnView_");
  EXPECT_TRUE(Shown("LittleGameCatView"));
  PlayThroughAndExit(yarns + 2, credits - 30);
  EXPECT_FALSE(Shown("GameResultCamera"));
  EXPECT_FALSE(Shown("LittleGameCatView"));
  // The statement's end brings the pet-room layout back.
  EXPECT_EQ(CountersShown(), "creditView_ diamondView_ yarnView_ silverVineView_");
  EXPECT_EQ(roomBefore, "PetRoomIdleState");
  EXPECT_EQ(RoomState(), "EnterPetRoomState");
}

TEST_F(StatementInSceneTest, ThePinBallGamesLeaveRecordsItsTotalsAndShowsTheStatement) {
  const int yarns = account->CurrentYarns, credits = account->CurrentCredits;
  // A game of eight balls at 5 coins that won 120 points, two heart cups and a golden one.
  auto loop = kernel->Get<GameLogic::PinBall::PinBallGameLoop>();
  loop->Initialize();
  loop->SetPlayerCredit(credits);
  loop->SetBallScoreRatio(5.0f);
  loop->StartGame();
  auto credit = kernel->Get<GameLogic::PinBall::CreditPresenter>();
  for (int ball = 0; ball < 8; ++ball) ASSERT_TRUE(credit->BuyOneBall());
  kernel->Get<GameLogic::PinBall::ScoreModel>()->AddScore(120);
  auto cups = kernel->Get<GameLogic::PinBall::CupRecorder>();
  cups->IncreaseFishCupCount();
  cups->IncreaseFishCupCount();
  cups->IncreaseGoldenCupCount();
  loop->LeaveGame();
  Rt().Step();
  for (const char* line : {"Spend Balls:8", "Spend Credits:40", "Win Score:120"})
    EXPECT_TRUE(Rt().GetConsole().Contains(line)) << line;
  PlayThroughAndExit(yarns + 1, credits - 40);
  auto totals = kernel->Get<GameLogic::PetSlotSystem::PinBallGameRecordProtocolHolder>();
  EXPECT_EQ(totals->GetBallCount(), 8);
  EXPECT_EQ(totals->GetFishCupCount(), 2);
  EXPECT_EQ(totals->GetGoldCupCount(), 1);
  // Today's pin-ball record for the achievements counts the same game.
  using Type = GameLogic::AchievementSystem::PinBallGameRecordType;
  auto today = kernel->Get<GameLogic::AchievementSystem::IDailyPinBallGameLocalTxtHolder>();
  EXPECT_EQ(today->GetPinBallGameCount(Type::Ball), 8);
  EXPECT_EQ(today->GetPinBallGameCount(Type::FishCup), 2);
  EXPECT_EQ(today->GetPinBallGameCount(Type::GoldenCup), 1);
}

TEST_F(StatementInSceneTest, ThePinBallTutorialPlaysWithoutRequestsThenSendsAndLeavesOnItsOwn) {
  const int yarns = account->CurrentYarns, credits = account->CurrentCredits;
  auto facade = kernel->Get<GameLogic::PetSlotSystem::GameResultStatementFacade>();
  GameLogic::PinBall::GameResult result;
  result.SpendBalls = 3;
  result.WinScore = 340;
  result.FishCupCount = 1;
  facade->SetGameResult(result);
  using Type = GameLogic::AchievementSystem::PinBallGameRecordType;
  auto today = kernel->Get<GameLogic::AchievementSystem::IDailyPinBallGameLocalTxtHolder>();
  EXPECT_EQ(today->GetPinBallGameCount(Type::Ball), 3);
  EXPECT_EQ(today->GetPinBallGameCount(Type::FishCup), 1);
  facade->ExecuteTutorialResult();
  // The coin counter adds the tutorial's coins to the account's.
  EXPECT_EQ(
      Counter(true)->GetCurrentAmount(),
      credits + kernel->Get<GameLogic::TutorialSystem::TutorialPinBallGameSetting>()->SendPlayerCreditAmount);
  ASSERT_TRUE(FramesUntil([&] { return Shown("GameResultStatementView/exitButton_"); }));
  // The count-up's end writes the yarn earned; nothing reached the server.
  EXPECT_EQ(Counter(false)->GetCurrentAmount(), 3);
  Frames(60);
  EXPECT_EQ(account->CurrentYarns, yarns);
  EXPECT_EQ(kernel->Get<GameLogic::PetSlotSystem::PinBallGameRecordProtocolHolder>()->GetBallCount(), 0);

  int received = 0;
  facade->RegisterOnceOnReceivedGameResultProtocolEvent([&] { ++received; });
  facade->SendGameResultProtocolWithTutorial();
  ASSERT_TRUE(FramesUntil([&] { return received > 0; }));
  EXPECT_EQ(kernel->Get<GameLogic::PetSlotSystem::PinBallGameRecordProtocolHolder>()->GetBallCount(), 3);
  ASSERT_TRUE(FramesUntil([&] { return account->CurrentYarns == yarns + 3; }));

  const std::string room = RoomState();
  int ended = 0;
  auto end = facade->RegisterOnEndOfStatementEvent([&] { ++ended; });
  facade->LeaveGameResultWithTutorial();
  Frames(2);
  EXPECT_FALSE(Shown("GameResultStatementView"));
  EXPECT_EQ(Music(), "Home");
  EXPECT_EQ(RoomState(), room);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(received, 1);
}

}  // namespace
