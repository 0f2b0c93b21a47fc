/*
 * Checks the animator and sprite effect components, moving time forward with Runtime::Step where a
 * delayed close is involved. Parts are handed over by SetParts or looked up by SetUp, and only
 * then are the effects played. The tests also fix which call reports a missing part.
 */
#include "ui/world/effect_players.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/sprite_renderer.h"
#include "framework/exceptions.h"
#include "framework/timer/delay_event_trigger.h"

namespace {

struct EffectTest : ::testing::Test {
  Engine::Runtime runtime{nullptr, 1};
};

TEST_F(EffectTest, ALaterTimedTriggerReplacesThePendingCloseAndTheCallbackStays) {
  Engine::GameObject& object = runtime.CreateObject("Effect");
  auto* animator = object.AddComponent<Engine::Animator>();
  auto* player = object.AddComponent<GameUI::AnimatorPlayer>();
  player->SetParts(animator);
  object.SetActive(false);
  int closes = 0;
  // Playing activates the inactive object and sets the close for 2.0 s. The trigger at 1.0 s moves
  // it to 1.0 + 3.0 = 4.0 s, so nothing closes at 2.5 or 3.9 s, and the step to 4.0 s closes once
  // with the first call's callback.
  player->PlayAndClosedWhenEnd("Open", 2.0f, [&] { ++closes; });
  EXPECT_TRUE(player->IsActive());
  runtime.Step(1.0f);
  player->Trigger("Shine", 3.0f);
  runtime.Step(1.5f);
  runtime.Step(1.4f);
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(player->IsActive());
  runtime.Step(0.1f);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(player->IsActive());
  runtime.Step(5.0f);
  EXPECT_EQ(closes, 1);

  // The callback outlives the timed close: these three calls together run it two more times.
  player->Open();
  player->Close();
  player->TriggerAnimationCallBack();
  EXPECT_EQ(closes, 3);
}

TEST_F(EffectTest, MissingPartsFailWithAMessage) {
  auto* player = runtime.CreateObject("NoAnimator").AddComponent<GameUI::AnimatorPlayer>();
  EXPECT_THROW(player->Play("Open"), GameFramework::NullReferenceException);
  auto* view = runtime.CreateObject("NoRenderer").AddComponent<GameUI::SpriteView>();
  // SetUp passes without a renderer; the failure comes only when a sprite is set. Return fails
  // here because no return helper was given.
  view->SetUp();
  EXPECT_THROW(view->SetSprite(Engine::Sprite("Heart")), GameFramework::NullReferenceException);
  EXPECT_THROW(view->Return(), GameFramework::NullReferenceException);
}

TEST_F(EffectTest, SpriteViewSwitchesItsPictureAndIsInactiveOnceReturned) {
  Engine::GameObject& object = runtime.CreateObject("Lamp");
  auto* renderer = object.AddComponent<Engine::SpriteRenderer>();
  auto* view = object.AddComponent<GameUI::SpriteView>();
  view->SetUp();
  view->SetSprite(Engine::Sprite("Lamp"));
  EXPECT_EQ(renderer->GetSprite().Name(), "Lamp");
  view->SetReturnHelper(std::make_shared<GameFramework::PoolObjectReturnHelper>(nullptr));
  view->Return();
  EXPECT_FALSE(view->IsActive());
}

TEST_F(EffectTest, AnimatorViewFindsAnAnimatorBelowAndPressEffectChecksItsSpriteIndex) {
  Engine::GameObject& root = runtime.CreateObject("Park");
  runtime.CreateObject("Body", &root).AddComponent<Engine::Animator>();
  auto* view = root.AddComponent<GameUI::AnimatorView>();
  view->SetUp();
  // Inactive beforehand, to show that Play switches the object on.
  root.SetActive(false);
  view->Play("Walk");
  EXPECT_TRUE(view->IsActive());

  Engine::GameObject& button = runtime.CreateObject("Button");
  auto* renderer = button.AddComponent<Engine::SpriteRenderer>();
  auto* handler = button.AddComponent<GameUI::PressEffectHandler>();
  handler->SetUp();
  // Release uses index 0 and press uses index 1, so a list of one sprite serves the release and
  // fails on the press.
  handler->SetParts({Engine::Sprite("Up")});
  handler->SetReleaseImg();
  EXPECT_EQ(renderer->GetSprite().Name(), "Up");
  EXPECT_THROW(handler->SetPressDownImg(), GameFramework::IndexOutOfRangeException);
  handler->SetParts({Engine::Sprite("Up"), Engine::Sprite("Down")});
  handler->SetPressDownImg();
  EXPECT_EQ(renderer->GetSprite().Name(), "Down");
}

}  // namespace
