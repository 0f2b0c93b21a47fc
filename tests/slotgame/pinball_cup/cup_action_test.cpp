/*
 * Checks how long a cup keeps its collision look or its score look and what cancels the return to
 * normal. The fixture builds a cup with a real animator, renderer and effect child, gives
 * CupAction three faces told apart by texture name, and moves time only by stepping the runtime.
 * ExpectLookFor then tests the last frame of a look and the frame after it. A separate test covers
 * the text form of TreasureAwardsData.
 */
#include "slotgame/pinball_cup/cup_action.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "slotgame/pinball_cup/treasure_awards_data.h"

namespace {

using GameLogic::LittlePirrinGame::CupAction;

// The texture name is the mark that Look() reads back, so a test can tell which face is on the
// renderer.
Engine::MaterialPropertyBlock Face(const std::string& name) {
  Engine::MaterialPropertyBlock block;
  block.SetTexture("_MainTex", Engine::Texture(name));
  return block;
}

struct CupActionTest : ::testing::Test {
  CupActionTest() {
    Engine::GameObject& cup = runtime.CreateObject("Cup");
    Engine::AnimatorSettings settings;
    settings.layers = {{"Base Layer", {{"Idle", 1, "", true}, {"Hit", 0.5f}}, "Idle"}};
    settings.transitions = {{0, "", "Hit", "Hit"}, {0, "Hit", "", "Idle"}};
    settings.parameters = {{"Hit"}};
    animator = cup.AddComponent<Engine::Animator>(settings);
    renderer = cup.AddComponent<Engine::Renderer>();
    scoreFX = &cup.CreateChild("ScoreFX");
    scoreFX->SetActive(false);
    action = cup.AddComponent<CupAction>(CupAction::Settings{animator, scoreFX, renderer});
    action->SetOriginalFaceMaterialBlock(Face("normal"));
    action->SetCollisionFaceMaterialBlock(Face("collision"));
    action->SetScoreFaceMaterialBlock(Face("score"));
    runtime.Step(kFrame);
  }
  std::string Look() const { return renderer->GetPropertyBlock().GetTexture("_MainTex").Name(); }
  // Whole frames of a quarter second (exact in binary, so the waits end on a known frame).
  static constexpr float kFrame = 0.25f;
  void Run(float seconds) {
    // The division is cut to whole frames: 1.75 s gives 7, but 0.3 s would give only 1. Times
    // passed in should be multiples of a quarter second.
    for (int frames = static_cast<int>(seconds / kFrame); frames > 0; --frames) runtime.Step(kFrame);
  }

  // The look shows now and until the last frame of the given time, then the cup is back to normal.
  void ExpectLookFor(const std::string& face, float seconds) {
    // For a look of 1 s the checks fall at once, after 3 frames (0.75 s) and after the 4th. A
    // return that comes a frame early or a frame late fails one of them.
    EXPECT_EQ(Look(), face);
    Run(seconds - kFrame);
    EXPECT_EQ(Look(), face);
    Run(kFrame);
    EXPECT_EQ(Look(), "normal");
    EXPECT_FALSE(scoreFX->ActiveSelf());
  }

  Engine::Runtime runtime;
  Engine::Animator* animator = nullptr;
  Engine::Renderer* renderer = nullptr;
  Engine::GameObject* scoreFX = nullptr;
  CupAction* action = nullptr;
};

TEST_F(CupActionTest, ACollisionShowsItsFaceForOneSecond) {
  action->PlayCollisionAnim();
  ExpectLookFor("collision", 1);
}

TEST_F(CupActionTest, ABallInHitsShowsTheScoreLookForTwoSeconds) {
  action->PlayBallInAnim();
  EXPECT_TRUE(scoreFX->ActiveSelf());
  Run(0.25f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Hit");
  // One quarter second has already run, so the remaining 1.75 s completes the two seconds.
  ExpectLookFor("score", 1.75f);
}

TEST_F(CupActionTest, ACollisionAfterABallCutsTheScoreLookShort) {
  action->PlayBallInAnim();
  Run(1.5f);
  // At 1.5 s the old return is half a second away. Left pending, it would put the normal face back
  // before the check at 0.75 s of the collision look.
  action->PlayCollisionAnim();
  // The ball's reset (due at 2 s) was cancelled: the collision face lasts its own second.
  ExpectLookFor("collision", 1);
}

TEST_F(CupActionTest, ASecondBallRestartsTheTwoSeconds) {
  action->PlayBallInAnim();
  Run(1.5f);
  // The first ball's return would fall 0.5 s into the second look, so seeing the score face at
  // 1.75 s proves that the wait began anew.
  action->PlayBallInAnim();
  ExpectLookFor("score", 2);
}

TEST_F(CupActionTest, ResetCancelsThePendingReturn) {
  action->PlayBallInAnim();
  action->Reset();
  EXPECT_EQ(Look(), "normal");
  EXPECT_FALSE(scoreFX->ActiveSelf());
  // Setting the original face stores it without showing it. That makes a late return visible: it
  // would paint "repainted", whereas the face put on by Reset still reads "normal". The 3 s run
  // passes the 2 s at which the return was due.
  action->SetOriginalFaceMaterialBlock(Face("repainted"));
  Run(3);
  // No late reset re-applied the (changed) normal face.
  EXPECT_EQ(Look(), "normal");
}

TEST(TreasureAwardsData, TextFormNamesIndexAndScore) {
  struct Case {
    int index, score;
    const char* text;
  };
  for (const Case& c : {Case{0, 0, "Treasure Awards 0 => 0"}, Case{3, 1500, "Treasure Awards 3 => 1500"},
                        Case{-1, -20, "Treasure Awards -1 => -20"}}) {
    EXPECT_EQ((GameLogic::LittlePirrinGame::TreasureAwardsData{c.index, c.score}.ToString()), c.text);
  }
}

}  // namespace
