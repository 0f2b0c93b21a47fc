// The pin-ball cat: idles in cycles while a game runs and is happy for score and golden cups, on the game's
// modules with a recording cat.
#include "pinball/core/cat_procedure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/particle_system.h"
#include "pinball/core/score.h"
#include "pinball/pin_ball_game_rig.h"

namespace {

using PinBallTest::PinBallGameRig;
namespace PinBall = GameLogic::PinBall;
using Cup = PinBall::CupData;
using Type = PinBall::CupData::Type;

// The cat's calls since the last look.
std::vector<std::string> CatCalls(PinBallGameRig& rig) {
  std::vector<std::string> calls;
  for (const std::string& call : rig.recorder->Calls())
    if (call.starts_with("LittleGameCatPresenter.")) calls.push_back(call.substr(23));
  rig.recorder->Clear();
  return calls;
}

// A scene without the game's cat has no effect at all.
bool EffectPlaying(PinBallGameRig& rig) {
  Engine::GameObject* effect = rig.runtime.FindAny("PinBallCatHappyEffectView/particleEffect_");
  return effect != nullptr && effect->GetComponent<Engine::ParticleSystem>()->IsPlaying();
}

TEST(CatProcedure, AGameStartsTheCatIdlingAndEveryIdleEndStartsAnotherOfTwoToFiveLoops) {
  PinBallGameRig rig;
  rig.recorder->Clear();
  rig.Start(100, 1.0f);
  std::vector<std::string> calls = CatCalls(rig);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().rfind("PlayPinBallIdleAnim(", 0), 0u) << calls.back();
  std::set<std::string> loops;
  for (int i = 0; i < 200; ++i) {
    rig.cat->EndPinBallAnim();
    calls = CatCalls(rig);
    ASSERT_EQ(calls.size(), 1u);
    loops.insert(calls[0]);
  }
  EXPECT_EQ(loops, (std::set<std::string>{"PlayPinBallIdleAnim(2)", "PlayPinBallIdleAnim(3)",
                                          "PlayPinBallIdleAnim(4)", "PlayPinBallIdleAnim(5)"}));
}

// By kind: score cups a little happy, golden cups very happy, the others nothing; none while a cup's
// reaction plays; the effect follows after its delay.
TEST(CatProcedure, TheCatReactsToScoreAndGoldenCupsOneAtATime) {
  PinBallGameRig rig;
  rig.Start(100, 1.0f);
  auto cat = rig.Get<PinBall::ICatProcedure>();
  const auto setting = rig.Get<PinBall::CatHappyEffectSetting>();
  CatCalls(rig);
  for (Type type : {Type::Heart, Type::NoScore, Type::RAINBOW, Type::FAIL}) cat->PlayCatAnim(Cup{0, type, 3});
  EXPECT_TRUE(CatCalls(rig).empty());
  cat->PlayCatAnim(Cup{0, Type::SCORE, 3});
  EXPECT_EQ(CatCalls(rig), std::vector<std::string>{"PlayPinBallLittleHappyAnim"});
  cat->PlayCatAnim(Cup{0, Type::BIG_PRIZE, 30});  // while the little one plays
  EXPECT_TRUE(CatCalls(rig).empty());
  const int delayFrames = static_cast<int>(setting->littleHappyEffectDelayTime_ * 60.0f);
  rig.Frames(delayFrames - 2);
  EXPECT_FALSE(EffectPlaying(rig));
  rig.Frames(4);
  EXPECT_TRUE(EffectPlaying(rig));
  rig.cat->EndPinBallAnim();
  EXPECT_EQ(CatCalls(rig).at(0).rfind("PlayPinBallIdleAnim(", 0), 0u);
  cat->PlayCatAnim(Cup{0, Type::BIG_PRIZE, 30});
  EXPECT_EQ(CatCalls(rig), std::vector<std::string>{"PlayPinBallBigHappyAnim"});
}

// A ball in a cup reaches the cat through the cup procedure; after the game ends nothing does, and the
// next end of an animation starts no idling.
TEST(CatProcedure, BallsInCupsReachTheCatOnlyDuringAGame) {
  PinBallGameRig rig;
  rig.Start(100, 1.0f);
  rig.table->SetScript({{Cup{4, Type::BIG_PRIZE, 20}, 1, 2}});
  CatCalls(rig);
  rig.loop->ShotBall();
  rig.Frame();
  EXPECT_EQ(CatCalls(rig), std::vector<std::string>{"PlayPinBallBigHappyAnim"});
  ASSERT_TRUE(rig.UntilReady());
  rig.loop->LeaveGameWithTutorial();
  const std::vector<std::string> atEnd = CatCalls(rig);
  EXPECT_NE(std::find(atEnd.begin(), atEnd.end(), "StopPlayingPinBallAnim"), atEnd.end());
  rig.cat->EndPinBallAnim();
  auto cat = rig.Get<PinBall::ICatProcedure>();
  cat->PlayCatAnim(Cup{0, Type::SCORE, 3});
  cat->PlayIdleAnim();
  EXPECT_TRUE(CatCalls(rig).empty());
}

TEST(MockCatProcedure, TheDoNothingCatLetsTheGameRunWithoutAnyAnimationOrEffect) {
  PinBallGameRig rig(1'000'000'000, true);
  rig.recorder->Clear();
  rig.Start(100, 1.0f);
  rig.table->SetScript({{Cup{4, Type::SCORE, 2}, 1, 2}, {Cup{3, Type::BIG_PRIZE, 20}, 1, 2}});
  for (int shot = 0; shot < 2; ++shot) {
    rig.loop->ShotBall();
    ASSERT_TRUE(rig.UntilReady());
  }
  EXPECT_EQ(rig.Get<PinBall::ScorePresenter>()->GetScore(), 22);
  EXPECT_TRUE(CatCalls(rig).empty());
  EXPECT_FALSE(EffectPlaying(rig));
}

}  // namespace
