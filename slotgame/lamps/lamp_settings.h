#pragma once
// Tuning records of the ring that the scene sets on the lamp module; the defaults are the game's.

namespace GameLogic::LittlePirrinGame {

// Base odds of each winning symbol, read by the award drawer's set-up.
struct LampBaseRatioSetting {
  int CherryMag = 2;
  int AppleMag = 5;
  int SevenMag = 40;
  int StarMag = 30;
  int WatermelonMag = 20;
  int BellMag = 20;
  int LemonMag = 15;
  int OrangeMag = 10;
  int SmallBarMag = 50;
  int BigBarMag = 100;
};

// Full laps of the spin, the train show and the shooting lights.
struct WheelLampPerformanceSetting {
  int NormalRounds = 5;
  int TrainRounds = 3;
  int ShootingRounds = 2;
};

}  // namespace GameLogic::LittlePirrinGame
