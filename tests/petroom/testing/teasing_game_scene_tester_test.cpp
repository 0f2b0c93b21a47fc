#include "petroom/testing/teasing_game_scene_tester.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "bubbles/teasing/pet_bubble_teasing_game.h"
#include "bubbles/teasing/teasing_game_bar.h"
#include "bubbles/views/pet_conversation_content_view.h"
#include "bubbles/watching/bubble_game_timer.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/graphics.h"
#include "ui/canvases/game_canvas.h"

namespace {

namespace Bubbles = GameLogic::PetBubbleSystem;
using GameLogic::PetRoomSystem::TeasingGameSceneTester;

struct TeasingGameSceneTesterTest : ::testing::Test {
  TeasingGameSceneTesterTest() {
    Engine::GameObject& object = runtime.CreateObject("TeasingGameSceneTester");
    result = object.CreateChild("resultText_").AddComponent<Engine::UI::Text>();
    tester = object.AddComponent<TeasingGameSceneTester>(TeasingGameSceneTester::SampleSettings(result));
    runtime.Step(0.25f);
  }
  // The speech box's text while it is shown, else "".
  std::string Said() {
    auto view = tester->GetKernel()->Get<Bubbles::PetConversationContentView>();
    if (!view->IsActive()) return "";
    return view->GetGameObject()
        .FindChild("petConversationText_")
        ->GetComponent<Engine::UI::Text>()
        ->GetText();
  }
  float Marker() {
    return tester->GetKernel()->Get<Bubbles::TeasingGameModel>()->GetCurrentTeaserWandPointPercentage();
  }
  void Steps(float seconds, float step = 0.01f) {
    for (int i = 0; i < static_cast<int>(seconds / step + 0.5f); ++i) runtime.Step(step);
  }
  void Tap() {
    runtime.GetInput().PressMouseButton(0);
    runtime.Step(0.01f);
    runtime.GetInput().ReleaseMouseButton(0);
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
  EXPECT_EQ(Said(), "");
  tester->GameStart();
  runtime.Step(0.01f);
  // The test conversation player's fixed text, then the bar after two seconds.
  EXPECT_EQ(Said(), "GameStartConversation");
  EXPECT_FALSE(kernel.Get<Bubbles::TeasingGameBarView>()->IsActive());
  Steps(2.05f);
  EXPECT_EQ(Said(), "");
  EXPECT_TRUE(kernel.Get<Bubbles::TeasingGameBarView>()->IsActive());
}

// A tap in the zone wins, one before it loses; the fixed end text shows, then the result.
TEST_F(TeasingGameSceneTesterTest, TheEndShowsTheResult) {
  EXPECT_EQ(result->GetText(), "");
  for (auto [won, at, text] :
       {std::tuple{true, 0.49f, "Result : True"}, std::tuple{false, 0.25f, "Result : False"}}) {
    tester->GameStart();
    Steps(3.2f);  // the bar runs from 3.1 s
    // The marker may still run left from the last game: wait for it on its way right.
    float last = Marker();
    for (int i = 0; i < 1000 && !(Marker() >= at && Marker() > last); ++i) {
      last = Marker();
      runtime.Step(0.01f);
    }
    Tap();
    Steps(1.2f);
    EXPECT_EQ(Said(), won ? "WinGame" : "LoseGame");
    EXPECT_NE(result->GetText(), text);
    Steps(2.0f);
    EXPECT_EQ(result->GetText(), text);
    EXPECT_EQ(Said(), "");
    EXPECT_FALSE(tester->GetKernel()->Get<Bubbles::TeasingGameBarView>()->IsActive());
  }
}

// No tap: the countdown shows 5 ten seconds into the bar game and stops the marker at its time-up, about six
// seconds later; a tap during a second game's countdown stops it at once and leaves the countdown frozen.
TEST_F(TeasingGameSceneTesterTest, TheForcedCountdownStopsTheBarAndATapFreezesIt) {
  auto timer = tester->GetKernel()->Get<Bubbles::BubbleGameTimerView>();
  auto number = [&] {
    return timer->GetGameObject().FindChild("timerNumber_")->GetComponent<Engine::UI::Text>()->GetText();
  };
  tester->GameStart();
  Steps(3.2f + 9.8f);
  EXPECT_FALSE(timer->IsActive());
  Steps(0.3f);
  ASSERT_TRUE(timer->IsActive());
  EXPECT_EQ(number(), "5");
  Steps(6.2f);  // time up just over six seconds in: the marker stands
  EXPECT_EQ(Said(), "");
  const float stoppedAt = Marker();
  Steps(0.3f);
  EXPECT_EQ(Marker(), stoppedAt);
  Steps(1.0f);
  EXPECT_NE(Said(), "");
  Steps(3.0f);
  EXPECT_NE(result->GetText(), "");
  EXPECT_FALSE(timer->IsActive());

  tester->GameStart();
  Steps(3.2f + 10.0f + 2.0f);  // two seconds into the countdown
  ASSERT_TRUE(timer->IsActive());
  const std::string frozen = number();
  Tap();
  const float tapped = Marker();
  Steps(1.0f);
  EXPECT_EQ(Marker(), tapped);
  EXPECT_TRUE(timer->IsActive());
  EXPECT_EQ(number(), frozen);
  Steps(2.5f);
  EXPECT_FALSE(timer->IsActive());
}

}  // namespace
