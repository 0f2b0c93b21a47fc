/*
 * Exercises a player that starts an animator state and runs a follow-up, hiding the object or
 * calling an end action, once the state's length has passed. That wait advances through the
 * player's own OnUpdate, so the tests feed it time directly and do not step the runtime.
 */
#include "framework/animators/animation_player.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "framework/exceptions.h"

using GameFramework::Animators::AnimationPlayer;
using GameFramework::Timer::Action;
using GameFramework::Timer::EventInvoker;

namespace {

Engine::AnimatorSettings NoticeSettings() {
  Engine::AnimatorSettings s;
  s.layers = {
      {.states = {{.name = "Idle", .length = 1.0f, .loop = true}, {.name = "Notice", .length = 1.5f}}}};
  return s;
}

// The members build on each other in this order: the object needs the runtime, and the animator
// needs the object.
struct AnimationPlayerFixture : ::testing::Test {
  Engine::Runtime runtime{nullptr, 1};
  Engine::GameObject& object = runtime.CreateObject("CreditNotEnough");
  Engine::Animator* animator = object.AddComponent<Engine::Animator>(NoticeSettings());
  AnimationPlayer player{std::make_shared<EventInvoker>()};
};

}  // namespace

TEST_F(AnimationPlayerFixture, AutoHideHidesAfterTheStatesLength) {
  player.SetAnimator(animator);
  // Hidden first, so that the active check after the play call shows that playing makes the object
  // visible.
  player.Hide();
  player.PlayAnimAutoHide("Notice");
  EXPECT_TRUE(object.ActiveSelf());
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Notice");
  player.OnUpdate(1.0f);
  EXPECT_TRUE(object.ActiveSelf());
  player.OnUpdate(0.5f);
  EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(AnimationPlayerFixture, ReplayingTheSameEndActionRestartsItsWait) {
  player.SetAnimator(animator);
  int ends = 0;
  Action onEnd([&] { ++ends; });
  player.PlayAnim("Notice", onEnd);
  player.OnUpdate(1.0f);
  // Starts the 1.5 second wait again. Without the restart the first wait would end during the next
  // update, at 2 seconds in total, and the count would already be 1.
  player.PlayAnim("Notice", onEnd);
  player.OnUpdate(1.0f);
  EXPECT_EQ(ends, 0);
  player.OnUpdate(0.5f);
  EXPECT_EQ(ends, 1);
}

TEST_F(AnimationPlayerFixture, MissingOrDestroyedAnimatorRaisesNullReference) {
  EXPECT_THROW(player.SetAnimator(nullptr), GameFramework::NullReferenceException);
  player.SetAnimator(animator);
  // The player still holds its pointer to the animator, and PlayAnim must notice the destroyed
  // object and raise the error naming itself.
  object.Destroy();
  try {
    player.PlayAnim("Notice");
    FAIL() << "no error";
  } catch (const GameFramework::NullReferenceException& e) {
    EXPECT_STREQ(e.what(), "class AnimationPlayer->PlayAnim: ");
  }
}
