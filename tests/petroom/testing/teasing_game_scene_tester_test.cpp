#include "petroom/testing/teasing_game_scene_tester.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bubbles/teasing/pet_bubble_teasing_game.h"
#include "bubbles/views/room_bubble_stand_in_views.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/call_recorder.h"
#include "ui/canvases/game_canvas.h"

namespace {

namespace Bubbles = GameLogic::PetBubbleSystem;
using GameLogic::PetRoomSystem::TeasingGameSceneTester;
using Strings = std::vector<std::string>;

struct TeasingGameSceneTesterTest : ::testing::Test {
  TeasingGameSceneTesterTest() {
    Engine::GameObject& object = runtime.CreateObject("TeasingGameSceneTester");
    result = object.CreateChild("resultText_").AddComponent<Engine::UI::Text>();
    tester = object.AddComponent<TeasingGameSceneTester>(TeasingGameSceneTester::SampleSettings(result));
    runtime.Step(0.25f);
  }
  std::shared_ptr<Bubbles::PetBubbleTeasingGame> Game() const {
    return tester->GetKernel()->Get<Bubbles::PetBubbleTeasingGame>();
  }

  Engine::Runtime runtime;
  Engine::UI::Text* result = nullptr;
  TeasingGameSceneTester* tester = nullptr;
};

TEST_F(TeasingGameSceneTesterTest, ItsOwnContainerHoldsTheGameAndPutsTheViewsOnTheCanvas) {
  auto& kernel = *tester->GetKernel();
  Engine::Transform& canvas = kernel.Get<GameUI::GameCanvas>()->GetTransform();
  EXPECT_EQ(kernel.Get<Bubbles::PetConversationContentView>()->GetTransform().Parent(), &canvas);
  EXPECT_EQ(kernel.Get<Bubbles::BubbleGameTimerView>()->GetTransform().Parent(), &canvas);
  EXPECT_EQ(kernel.Get<Bubbles::TeasingGameBarView>()->GetTransform().Parent(), &canvas);
  runtime.Step(0.25f);
  tester->GameStart();
  EXPECT_EQ(kernel.Get<GameFramework::CallRecorder>()->Calls(),
            (Strings{"PetBubbleTeasingGame.SetUp", "PetBubbleTeasingGame.OnUpdate(0.25)",
                     "PetBubbleTeasingGame.OnUpdate(0.25)", "PetBubbleTeasingGame.GameStart(0, 0)"}));
}

TEST_F(TeasingGameSceneTesterTest, TheEndShowsTheResult) {
  EXPECT_EQ(result->GetText(), "");
  for (auto [won, text] : {std::pair{true, "Result : True"}, std::pair{false, "Result : False"}}) {
    tester->GameStart();
    Game()->EndGame(won);
    EXPECT_EQ(result->GetText(), text);
  }
}

}  // namespace
