#pragma once
// What the slot game hands the pet room once its game record is sent.

namespace GameLogic::LittlePirrinGame {

struct LittlePirrinGameResult {
  int GameScore = 0;
  int SpendCredit = 0;
};

}  // namespace GameLogic::LittlePirrinGame
