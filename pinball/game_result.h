#pragma once
// What the pin-ball game hands the pet room when the player leaves it.

namespace GameLogic::PinBall {

struct GameResult {
  float Ratio = 0.0f;      // the ball price and score multiplier of the game
  int SpendBalls = 0;      // balls bought
  int SpendCredits = 0;    // balls bought x the price truncated
  int RemainCredits = 0;   // the game's coin balance at its end
  int WinScore = 0;        // the converted total score
  int GoldenCupCount = 0;  // golden cups hit
  int FishCupCount = 0;    // heart cups hit
};

}  // namespace GameLogic::PinBall
