// The rainbow's settle panel on the game's own modules: the total it shows, and how its points fly into
// the score over about five seconds whatever the total and the frames.
#include "pinball/cups/cup_score_settle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/numbers/ui_number.h"
#include "pinball/core/score.h"
#include "pinball/pin_ball_game_rig.h"

namespace {

using PinBallTest::PinBallGameRig;
namespace PinBall = GameLogic::PinBall;

constexpr const char* kSettle = "PinBallSceneBuilder/PinBallCanvas/CupScoreSettleView";
constexpr const char* kTickets = "PinBallSceneBuilder/PinBallCanvas/CupScoreFlyToTicketsView";

int Shown(PinBallGameRig& rig) {
  return rig.runtime.FindAny(std::string(kSettle) + "/scoreNumber_")
      ->GetComponent<GameFramework::Numbers::UINumber>()
      ->GetNumber();
}

TEST(CupScoreSettle, ThePointsFlyIntoTheScoreInAboutFiveSecondsAndTheEndComesOnce) {
  struct Case {
    const char* name;
    int total;
    float frame;
    float endFrom;  // the end comes in the frame that passes this time...
    float endBy;    // ...and no later than this one
  };
  const std::vector<Case> cases = {
      {"nothing to pay ends in the first update", 0, 1.0f / 60.0f, 0.0f, 1.0f / 60.0f},
      {"one point after five seconds", 1, 0.05f, 4.95f, 5.05f},
      {"five hundred points", 500, 0.05f, 4.9f, 5.1f},
      {"a frame longer than the whole pays what remains", 10, 60.0f, 0.0f, 60.0f},
  };
  for (const Case& c : cases) {
    PinBallGameRig rig;
    rig.Start(3000, 1);
    auto settle = rig.Get<PinBall::CupScoreSettlePresenter>();
    auto score = rig.Get<PinBall::ScoreModel>();
    int ends = 0;
    settle->SetUp();
    settle->RegisterOnGetTicketAnimEndEvent([&] { ++ends; });
    settle->Show();
    settle->SetScore(c.total);
    EXPECT_TRUE(rig.Shown(kSettle)) << c.name;
    EXPECT_EQ(Shown(rig), c.total) << c.name;
    settle->PlayGetTicketAnim();
    EXPECT_TRUE(rig.Shown(kTickets)) << c.name;
    float time = 0.0f;
    int firstFramePaid = -1;
    while (ends == 0 && time < 100.0f) {
      settle->OnUpdate(c.frame);
      time += c.frame;
      if (firstFramePaid < 0) firstFramePaid = score->GetConvertedTotalScore();
      EXPECT_GE(settle->GetCurrentScore(), 0) << c.name;
      EXPECT_EQ(Shown(rig), settle->GetCurrentScore()) << c.name;
    }
    EXPECT_EQ(ends, 1) << c.name;
    EXPECT_GE(time, c.endFrom) << c.name;
    EXPECT_LE(time, c.endBy + 1e-3f) << c.name;
    EXPECT_EQ(score->GetConvertedTotalScore(), c.total) << c.name;
    if (c.total == 500) {
      EXPECT_NEAR(firstFramePaid, 5, 1) << "a twentieth of a second pays about five";
    }
    // Later updates pay nothing and end nothing; the tickets go 0.2 s after their end.
    settle->OnUpdate(1.0f);
    EXPECT_EQ(ends, 1) << c.name;
    rig.runtime.Step(0.25f);
    EXPECT_FALSE(rig.Shown(kTickets)) << c.name;
    // The panel closes 2 s after its hide.
    settle->Hide();
    rig.runtime.Step(1.9f);
    EXPECT_TRUE(rig.Shown(kSettle)) << c.name;
    rig.runtime.Step(0.2f);
    EXPECT_FALSE(rig.Shown(kSettle)) << c.name;
  }
}

}  // namespace
