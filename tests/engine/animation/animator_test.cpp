#include "engine/animation/animator.h"

#include <gtest/gtest.h>

using Engine::Animator;
using Engine::AnimatorParameterType;

namespace {

// An effect object: idles, opens on a trigger, then falls back to idle; a second layer blinks.
Engine::AnimatorSettings EffectSettings() {
  Engine::AnimatorSettings s;
  s.layers = {{.name = "Base Layer",
               .states = {{.name = "Idle", .length = 1.0f, .loop = true},
                          {.name = "Open", .length = 0.5f, .tag = "Busy"},
                          {.name = "Hide", .length = 0.25f, .tag = "Busy"}},
               .defaultState = "Idle"},
              {.name = "Face", .states = {{.name = "Blink", .length = 2.0f}}}};
  s.transitions = {{.from = "Idle", .trigger = "Open", .to = "Open"},
                   {.from = "Open", .to = "Idle"},
                   {.trigger = "Hide", .to = "Hide"}};
  s.parameters = {{.name = "Open"},
                  {.name = "Hide"},
                  {.name = "Happy", .type = AnimatorParameterType::Bool, .defaultValue = 1},
                  {.name = "Count", .type = AnimatorParameterType::Int},
                  {.name = "Blend", .type = AnimatorParameterType::Float}};
  return s;
}

}  // namespace

TEST(Animator, TriggerMovesToTheTransitionsStateAndReportsItsLength) {
  Animator animator(EffectSettings());
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
  animator.SetTrigger("Open");
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");  // taken in the next frame
  animator.Advance(0.1f);
  const auto info = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.name, "Open");
  EXPECT_TRUE(info.IsTag("Busy"));
  EXPECT_FLOAT_EQ(info.length, 0.5f);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.2f);
  // The trigger was used up: a second frame does not restart the state.
  animator.Advance(0.1f);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);
  // Played through once: the exit transition returns to idle.
  animator.Advance(0.3f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
}

TEST(Animator, TriggerWithoutATransitionFromTheStateStaysSet) {
  Animator animator(EffectSettings());
  animator.Play("Hide");
  animator.SetTrigger("Open");  // Hide has no Open transition
  animator.Advance(0.1f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Hide");
  animator.Play("Idle");
  animator.Advance(0.1f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Open");
  animator.SetTrigger("Hide");  // any-state transition
  animator.Advance(0.0f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Hide");
}

TEST(Animator, PlayStartsAtOnceFromTheGivenTimeOnTheLayerThatHasTheState) {
  Animator animator(EffectSettings());
  EXPECT_TRUE(animator.Play("Blink"));
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(1).name, "Blink");
  EXPECT_TRUE(animator.Play("Open", 0, 0.5f));
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  animator.Advance(0.1f);
  EXPECT_TRUE(animator.Play("Open"));  // playing again restarts from 0
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  EXPECT_FALSE(animator.Play("Missing"));
  EXPECT_FALSE(animator.Play("Blink", 0));
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Open");
}

TEST(Animator, CrossFadeKeepsTheOldStateCurrentUntilTheBlendEnds) {
  Animator animator(EffectSettings());
  animator.CrossFade("Hide", 0.2f);
  EXPECT_TRUE(animator.IsInTransition(0));
  animator.Advance(0.1f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
  EXPECT_EQ(animator.GetNextAnimatorStateInfo(0)->name, "Hide");
  animator.Advance(0.1f);
  EXPECT_FALSE(animator.IsInTransition(0));
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Hide");
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.8f);
}

TEST(Animator, ParametersClipsAndRebind) {
  Animator animator(EffectSettings());
  EXPECT_TRUE(animator.GetBool("Happy"));
  animator.SetBool("Happy", false);
  animator.SetInteger("Count", 3);
  animator.SetFloat("Blend", 0.5f);
  animator.SetFloat("Count", 9.0f);  // wrong type: ignored
  animator.SetInteger("Unknown", 1);
  EXPECT_FALSE(animator.GetBool("Happy"));
  EXPECT_EQ(animator.GetInteger("Count"), 3);
  EXPECT_FLOAT_EQ(animator.GetFloat("Blend"), 0.5f);
  EXPECT_FALSE(animator.HasParameter("Unknown"));
  EXPECT_EQ(animator.GetClipLength("Hide"), 0.25f);
  EXPECT_EQ(animator.GetClipLength("Nope"), std::nullopt);
  EXPECT_EQ(animator.AnimationClips().size(), 4u);
  animator.Play("Open");
  animator.SetTrigger("Hide");
  animator.Rebind();
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
  EXPECT_TRUE(animator.GetBool("Happy"));
  animator.Advance(0.1f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(5).name, "");
}

#include "engine/core/runtime.h"

TEST(AnimatorComponent, AdvancesWithTheFramesDeltaAndResetsWhenSwitchedOff) {
  Engine::Runtime runtime;
  auto& object = runtime.CreateObject("Effect");
  auto* animator = object.AddComponent<Animator>(EffectSettings());
  animator->SetTrigger("Open");
  runtime.Step(0.1f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Open");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);

  runtime.GetTime().SetTimeScale(0);
  runtime.Step(0.1f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
  animator->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
  runtime.Step(0.1f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);

  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

// Transitions are matched by name: a name no state has or a trigger of another type never fires, a
// twice-declared parameter is one with the later declaration's type, and an unnamed state takes the unnamed
// played-through transition.
TEST(Animator, TransitionsMatchStatesAndTriggersByName) {
  Engine::AnimatorSettings s;
  s.layers = {{.states = {{.name = "Sit", .length = 1},
                          {.name = "Walk", .length = 1},
                          {.name = "Sit", .length = 2},
                          {.name = "", .length = 0.5f},
                          {.name = "Run", .length = 1}}}};
  s.transitions = {{.from = "Nowhere", .trigger = "Go", .to = "Run"},
                   {.from = "Sit", .trigger = "Count", .to = "Run"},
                   {.from = "Sit", .trigger = "Go", .to = "Missing"},
                   {.from = "Sit", .trigger = "Go", .to = "Walk"},
                   {.from = "", .to = "Run"},
                   {.layer = 3, .trigger = "Go", .to = "Run"}};
  s.parameters = {{.name = "Go", .type = AnimatorParameterType::Bool},
                  {.name = "Count", .type = AnimatorParameterType::Int},
                  {.name = "Go"}};
  Animator animator(s);
  animator.Play("Sit", 0);
  animator.SetInteger("Count", 1);  // not a trigger: never fires
  animator.Advance(0.1f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Sit");
  EXPECT_FALSE(animator.GetBool("Go"));  // declared again as a trigger
  // "Sit" leaves by the first transition that names it, a trigger and a state that exist.
  animator.SetTrigger("Go");
  animator.Advance(0.1f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Walk");
  // The unnamed state plays through into "Run".
  animator.Play("", 0);
  animator.Advance(0.6f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Run");
}
