#pragma once
// The lamp module's editor-set magnifications, until the lamp ring lands. The defaults are sample odds.
namespace GameLogic::LittlePirrinGame {

struct LampBaseRatioSetting {
  int CherryMag = 2;
  int AppleMag = 5;
  int SevenMag = 40;
  int StarMag = 30;
  int WatermelonMag = 20;
  int BellMag = 15;
  int LemonMag = 10;
  int OrangeMag = 10;
  int SmallBarMag = 25;
  int BigBarMag = 50;
};

}  // namespace GameLogic::LittlePirrinGame
