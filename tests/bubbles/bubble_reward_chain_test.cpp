// The reward flow's request chain after a won bubble game in the running room against the embedded server on
// 127.0.0.1: the exact paths and bodies, the bar waiting for whichever of the effect and the requests ends
// last, two levels gained in one game (the stars fly once), a gain of 0, the room level-up reaching the
// milestone display, and a request that fails retryably being sent again when the panel closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/runner.h"
#include "bubbles/reward/increase_pet_bubble_game_intimacy_processor.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/logging/loggers.h"
#include "network/account/account_info.h"
#include "network/protocol/web_url.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "support/achievement_window_rig.h"
#include "support/losing_proxy.h"
#include "support/main_scene_runner.h"
#include "support/sent_requests.h"

namespace {

namespace fs = std::filesystem;
namespace Bubbles = GameLogic::PetBubbleSystem;
using GameNetwork::PetBubbleGameType;
using Json = nlohmann::json;
using TestSupport::AchievementWindowRig;
using Strings = std::vector<std::string>;

// The first row of the conversation gains: cat 0 gains 35 at level 2.
constexpr const char* kCat0Gains = "0,25,35,45,55,65,75,85,95,105,115";

struct BubbleRewardChainTest : ::testing::Test {
  void SetUp() override {
    folder = TestSupport::TestFolder("catgame-bubble-chain");
    assets = folder.string() + "-assets";
    TestSupport::CopyShippedAssets(assets);
  }
  void TearDown() override {
    kernel.reset();
    processor.reset();
    if (runner) TestSupport::StopMainScene(runner, folder);
    fs::remove_all(folder);
    fs::remove_all(assets);
  }
  // Cat 0 at level 2 with 1000 intimacy, gaining `gain` in a talking game at level 2.
  void Start(int gain = 35) {
    ASSERT_TRUE(TestSupport::ReplaceTableLine(assets + "/Pet/ConversationIntimacy.csv", kCat0Gains,
                                              "0,25," + std::to_string(gain) + ",45,55,65,75,85,95,105,115"));
    TestSupport::SceneStart start;
    start.petLevel = 2;
    start.petIntimacy = 1000;
    start.assetFolder = assets;
    ASSERT_TRUE(TestSupport::StartInMainScene(runner, folder, status, log, nullptr, start)) << status.str();
    Frames(120);
    TestSupport::AnswerDownload(Rt());
    kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
    processor = kernel->Get<Bubbles::IncreasePetBubbleGameIntimacyProcessor>();
    // The new player's reached free row is unclaimed, so the flow's end puts the season pass's dot back.
    kernel->Get<GameLogic::PetRoomSystem::FunctionButtonPresenter>()->SetSeasonPassHint(false);
    log->Clear();
  }
  Engine::Runtime& Rt() { return runner->GetRuntime(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Rt().Step();
  }
  template <class F>
  bool FramesUntil(F check, int limit = 3600) {
    for (int i = 0; i < limit && !check(); ++i) Rt().Step();
    return check();
  }
  bool Shown(const std::string& path) {
    auto* object = Rt().FindAny(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  bool FlowEnded() { return Shown("seasonPassHintObject_"); }
  // The talking game of cat 0 (slot 0) won.
  void WinTalkingGame() {
    processor->SetBubbleGameState(0, PetBubbleGameType::TalkingGame);
    processor->PerformanceIncreaseFlowAfterCheck(true);
  }
  std::vector<TestSupport::SentRequest> Sent() { return TestSupport::SentRequests(*log); }
  Strings SentPaths() { return TestSupport::SentPaths(*log); }
  float Bar() { return Rt().FindAny("SelectPetView/expBar_")->GetTransform().LocalScale().x; }
  std::shared_ptr<GameLogic::PetRoomSystem::PetModel> Cat0() {
    return kernel->Get<GameLogic::PetRoomSystem::IPetRoomModel>()->GetPetModels()[0];
  }

  fs::path folder;
  std::string assets;
  std::unique_ptr<CatGame::Runner> runner;
  std::ostringstream status;
  std::shared_ptr<Logging::MemoryLogger> log = std::make_shared<Logging::MemoryLogger>();
  std::shared_ptr<Engine::DI::Kernel> kernel;
  std::shared_ptr<Bubbles::IncreasePetBubbleGameIntimacyProcessor> processor;
};

// The chain of a talking game at level 2: the interaction, the intimacy with its pass experience and quest
// intimacy, the room, then the achievement refresh, one after another.
TEST_F(BubbleRewardChainTest, TheChainSendsItsRequestsInOrderWithTheirBodies) {
  Start();
  const std::string player = kernel->Get<GameNetwork::AccountInfo>()->PlayerIdText();
  WinTalkingGame();
  ASSERT_TRUE(FramesUntil([&] { return FlowEnded(); }));
  const std::vector<TestSupport::SentRequest> sent = Sent();
  const std::vector<std::pair<std::string, Json>> expected = {
      {"Player/AddPetInteractiveCountRecord", {{"PlayerID", player}, {"InteractiveID", 0}}},
      {"AddPlayerPetIntimacy", {{"PlayerID", player}, {"PetID", 0}, {"Intimacy", 35}}},
      {"Player/AddPassEXP", {{"PlayerID", player}, {"AddEXP", 35}}},
      {"Player/AddQuestIntimacy", {{"PlayerID", player}, {"Intimacy", 35}}},
      {"GetPetRoomInfo", {{"PlayerID", player}}},
      {"GetPlayerQuestProgress", {{"PlayerID", player}}},
  };
  ASSERT_GE(sent.size(), expected.size()) << ::testing::PrintToString(SentPaths());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sent[i].path, expected[i].first);
    EXPECT_EQ(sent[i].body, expected[i].second) << sent[i].body.dump();
  }
  EXPECT_EQ(Cat0()->GetCurrentIntimacy(), 1000 + 35);
}

// Whichever ends last starts the bar: the effect ended at once (its presenter told a long frame), then the
// requests; or the requests under a stopped game clock, then the effect when time runs again.
TEST_F(BubbleRewardChainTest, TheBarWaitsForWhicheverOfTheEffectAndTheRequestsEndsLast) {
  for (bool effectFirst : {true, false}) {
    SCOPED_TRACE(effectFirst);
    Start();
    const float before = Bar();
    const std::size_t chainLength = 10;  // the six above and the refresh's other four requests
    if (effectFirst) {
      WinTalkingGame();
      processor->OnUpdate(10.0f);
      EXPECT_FALSE(Shown("IncreasePetIntimacyEffectView"));
      EXPECT_LT(SentPaths().size(), chainLength);
      EXPECT_EQ(Bar(), before);
      ASSERT_TRUE(FramesUntil([&] { return FlowEnded(); }));
      EXPECT_EQ(SentPaths().size(), chainLength);
    } else {
      Rt().GetTime().SetTimeScale(0.0f);
      WinTalkingGame();
      ASSERT_TRUE(FramesUntil([&] { return SentPaths().size() == chainLength; }, 600));
      Frames(30);
      EXPECT_EQ(Bar(), before);
      EXPECT_FALSE(FlowEnded());
      Rt().GetTime().SetTimeScale(1.0f);
      ASSERT_TRUE(FramesUntil([&] { return FlowEnded(); }));
    }
    EXPECT_NE(Bar(), before);
    TearDown();
    SetUp();
  }
}

// Level 2 takes 1500 intimacy, level 3 2500, level 4 3500 (the room's level 1 three stars). From 1000 at
// level 2, 3200 make level 4: the shown level steps up, the stars fly once (two of them) and the room stays;
// 6600 make level 5: three stars level the room up and its listener hears it once.
TEST_F(BubbleRewardChainTest, LevelsGainedInOneGameFlyTheStarsOnceAndARoomLevelUpIsHeardOnce) {
  struct Case {
    int gain;
    int level;
    int roomLevel;
    int roomLevelUps;
  };
  for (const Case& c : {Case{3200, 4, 1, 0}, Case{6600, 5, 2, 1}}) {
    SCOPED_TRACE(c.gain);
    Start(c.gain);
    auto* animator = Rt().FindAny("PetRoomLevelUiView")->GetComponentInChildren<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    int roomLevelUps = 0;
    auto heard = processor->RegisterOnPetRoomLevelUpEvent([&] { ++roomLevelUps; });
    WinTalkingGame();
    int starStarts = 0;
    float lastTime = -1.0f;
    bool wasFlying = false;
    ASSERT_TRUE(FramesUntil([&] {
      const auto info = animator->GetCurrentAnimatorStateInfo(0);
      const bool flying = info.IsName("FlyingStar");
      if (flying && (!wasFlying || info.normalizedTime < lastTime)) ++starStarts;
      wasFlying = flying;
      lastTime = info.normalizedTime;
      return FlowEnded() && !Shown("PetRoomBlock");
    }));
    Frames(300);  // the room's animations run on after the flow
    EXPECT_EQ(starStarts, 1);
    EXPECT_EQ(Cat0()->GetLevel(), c.level);
    const Strings paths = SentPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "AddPetRoomEXP"), 1) << ::testing::PrintToString(paths);
    EXPECT_EQ(kernel->Get<GameLogic::PetRoomSystem::GetPetRoomInfoProtocolHolder>()->GetPetRoomLevel(),
              c.roomLevel);
    EXPECT_EQ(roomLevelUps, c.roomLevelUps);
    heard.Reset();
    TearDown();
    SetUp();
  }
}

// No gain still sends the whole chain with 0 and plays the bar without change (the bar was the unselected
// cat's before the flow).
TEST_F(BubbleRewardChainTest, AGainOfZeroSendsTheWholeChain) {
  Start(0);
  const float before = Bar();
  WinTalkingGame();
  ASSERT_TRUE(FramesUntil([&] { return FlowEnded(); }));
  const std::vector<TestSupport::SentRequest> sent = Sent();
  ASSERT_GE(sent.size(), 4u);
  EXPECT_EQ(sent[1].path, "AddPlayerPetIntimacy");
  EXPECT_EQ(sent[1].body["Intimacy"], 0);
  EXPECT_EQ(sent[3].path, "Player/AddQuestIntimacy");
  EXPECT_EQ(Cat0()->GetCurrentIntimacy(), 1000);
  // The bar shows the selected cat where it was: 1000 of level 2's 1500.
  EXPECT_FLOAT_EQ(Bar(), 1000.0f / 1500.0f);
  EXPECT_NE(Bar(), before);
}

// The intimacy's answer lost once (the server applied it): the connection panel shows with the room blocked
// and the flow waits; closing the panel resends the request with its id, the server answers what it did, and
// the flow goes on with the intimacy counted once.
TEST_F(BubbleRewardChainTest, ALostAnswerIsSentAgainWhenThePanelClosesAndCountsOnce) {
  Start();
  TestSupport::LosingFirstAnswerProxy proxy(runner->ServerBaseAddress(), "/AddPlayerPetIntimacy");
  kernel->Get<GameNetwork::WebURL>()->SetWebUrl(proxy.Base());
  WinTalkingGame();
  ASSERT_TRUE(FramesUntil([&] { return Shown("NetworkPanelView/networkMessagePanel_"); }, 600));
  EXPECT_TRUE(proxy.Lost());
  Frames(60);
  EXPECT_FALSE(FlowEnded());
  EXPECT_TRUE(Shown("PetRoomBlock"));
  ASSERT_EQ(
      Rt().Extension<Engine::UI::EventSystem>().Click("NetworkPanelView/networkMessagePanel_/confirmBtn_"),
      Engine::UI::ClickResult::Clicked);
  ASSERT_TRUE(FramesUntil([&] { return FlowEnded(); }));
  EXPECT_EQ(Cat0()->GetCurrentIntimacy(), 1000 + 35);
  const Strings paths = SentPaths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "AddPlayerPetIntimacy"), 2)
      << ::testing::PrintToString(paths);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "Player/AddPassEXP"), 1);
  const std::string data = (folder / "data").string();
  kernel.reset();
  processor.reset();
  runner->Stop();
  runner.reset();
  EXPECT_EQ(AchievementWindowRig::ServerColumn(data, "SELECT intimacy FROM pets WHERE pet_id = 0"),
            std::vector<long long>{1000 + 35});
}

}  // namespace
