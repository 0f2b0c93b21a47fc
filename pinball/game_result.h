#pragma once
// What the pin-ball game hands the pet room when the player leaves it.

namespace GameLogic::PinBall {

struct GameResult {
  int SpendBalls = 0;
  int SpendCredits = 0;
  int WinScore = 0;
  int FishCupCount = 0;
  int GoldenCupCount = 0;
  int Ratio = 0;
  int RemainCredits = 0;
};

}  // namespace GameLogic::PinBall
