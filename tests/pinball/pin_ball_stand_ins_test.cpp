// The pin-ball game's stand-ins record what the rest of the game asks of them; the game never ends on its
// own, so nothing waits on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/call_recorder.h"
#include "pinball/game_result.h"
#include "pinball/pin_ball_game_facade.h"
#include "pinball/pin_ball_game_loop.h"

namespace {

using Strings = std::vector<std::string>;

TEST(PinBallStandIns, RecordTheStartSetUpAndTicks) {
  auto recorder = std::make_shared<GameFramework::CallRecorder>();
  GameLogic::PinBall::PinBallGameFacade facade(recorder);
  int left = 0;
  auto leave = facade.RegisterOnLeaveGameEvent([&](const GameLogic::PinBall::GameResult&) { ++left; });
  facade.StartGame();
  GameLogic::PinBall::PinBallGameLoop loop(recorder);
  loop.OnUpdate(0.5f);  // not set up yet: no tick
  loop.SetUp();
  loop.OnUpdate(0.25f);
  EXPECT_EQ(recorder->Calls(), (Strings{"PinBallGameFacade.StartGame", "PinBallGameLoop.SetUp",
                                        "PinBallGameLoop.OnUpdate(0.25)"}));
  EXPECT_EQ(left, 0);
}

}  // namespace
