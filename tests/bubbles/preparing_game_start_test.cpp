// The start of a bubble game in the running room: the cat is selected, touch and the room's interface close,
// and the game starts once the camera has zoomed onto the cat and the conversation delay has passed, or at
// once when the follow camera is already on.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/runner.h"
#include "bubbles/games/pet_bubble_game.h"
#include "bubbles/games/pet_bubble_games.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/kernel/kernel_initializer.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petslots/select_pet_content.h"
#include "support/main_scene_runner.h"
#include "ui/cameras/pet_camera.h"

namespace {

namespace fs = std::filesystem;
using GameLogic::PetBubbleSystem::PreparingPetBubbleGameStartProcessor;
using GameLogic::PetRoomSystem::PetMovingSituation;
using GameNetwork::PetBubbleGameType;

struct PreparingGameStartTest : ::testing::Test {
  void SetUp() override {
    // A cat past both tutorials, so that no section holds the room.
    TestSupport::SceneStart start;
    start.petLevel = 2;
    start.petIntimacy = 1000;
    ASSERT_TRUE(TestSupport::StartInMainScene(runner, folder, status, nullptr, nullptr, start))
        << status.str();
    Frames(120);
    TestSupport::AnswerDownload(Rt());
    kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
    processor = kernel->Get<PreparingPetBubbleGameStartProcessor>();
    end = processor->RegisterOnEndOfPrepareGameStartEvent([this] { ++ended; });
  }
  void TearDown() override {
    end.Reset();
    processor.reset();
    kernel.reset();
    if (runner) TestSupport::StopMainScene(runner, folder);
  }
  Engine::Runtime& Rt() { return runner->GetRuntime(); }
  // Frames of the room, whose bubble facade ticks the processor.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Rt().Step();
  }
  bool Shown(const std::string& path) {
    auto* object = Rt().FindAny(path);
    return object != nullptr && object->ActiveInHierarchy();
  }

  std::unique_ptr<CatGame::Runner> runner;
  // One folder per test: ctest runs the tests of a file side by side.
  fs::path folder = fs::temp_directory_path() /
                    ("catgame-preparing-game-start-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::ostringstream status;
  std::shared_ptr<Engine::DI::Kernel> kernel;
  std::shared_ptr<PreparingPetBubbleGameStartProcessor> processor;
  Engine::Subscription end;
  int ended = 0;
};

// From the room camera: nothing starts before the zoom's end and the delay; then once. With the follow camera
// then on, a second start ends at once and its zoom's end adds nothing.
TEST_F(PreparingGameStartTest, TheGameStartsAfterTheZoomAndDelayOrAtOnceWhenTheCameraIsOn) {
  const float delay = kernel->Get<GameLogic::PetBubbleSystem::PetConversationPerformanceTime>()
                          ->ConversationUIAppearDelayTime;
  ASSERT_FALSE(kernel->Get<GameUI::PetCamera>()->GetGameObject().ActiveInHierarchy());
  processor->SetBubbleGameState(0, PetBubbleGameType::WatchingGame);
  processor->PreparingGameStart();
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(kernel->Get<GameLogic::PetSlotSystem::ISelectPetContent>()->GetSelectRoomSlotIndex(), 0);
  EXPECT_TRUE(kernel->Get<GameLogic::PetRoomSystem::TouchScreenSwitcher>()->IsNormalUIOpenFunction());
  EXPECT_FALSE(Shown("FunctionUIView"));
  int frames = 0;
  while (ended == 0 && frames < 1200) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(ended, 1);
  EXPECT_GE(frames * Engine::Runtime::kFixedStep, delay);
  ASSERT_TRUE(kernel->Get<GameUI::PetCamera>()->GetGameObject().ActiveInHierarchy());

  processor->SetBubbleGameState(0, PetBubbleGameType::TalkingGame);
  processor->PreparingGameStart();
  EXPECT_EQ(ended, 2);
  Frames(600);
  EXPECT_EQ(ended, 2);
}

// A cat that is touched, runs to a facility or plays at one: a talking game leaves it as it is, any other
// game stops it where it stands (the stop leaves it held in place, as at a facility).
TEST_F(PreparingGameStartTest, OnlyATalkingGameLeavesABusyCatAsItIs) {
  const auto cat = kernel->Get<GameLogic::PetRoomSystem::CompositePetViewContainer>()->GetPetOfSlotIndex(0);
  for (const auto situation :
       {PetMovingSituation::Touching, PetMovingSituation::RunToFacility, PetMovingSituation::Facility}) {
    for (const auto type : {PetBubbleGameType::TalkingGame, PetBubbleGameType::WatchingGame,
                            PetBubbleGameType::TouchingGame, PetBubbleGameType::TeasingGame}) {
      SCOPED_TRACE(static_cast<int>(situation) * 10 + static_cast<int>(type));
      cat->SetPetMovingSituation(situation);
      processor->SetBubbleGameState(0, type);
      processor->PreparingGameStart();
      const auto expected = type == PetBubbleGameType::TalkingGame ? situation : PetMovingSituation::Facility;
      EXPECT_EQ(cat->GetPetMovingSituation(), expected);
    }
  }
}

}  // namespace
