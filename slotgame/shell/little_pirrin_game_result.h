#pragma once
// What a finished slot game hands to the pet room: its score (the cat's intimacy gain) and its spent coins.

namespace GameLogic::LittlePirrinGame {

struct LittlePirrinGameResult {
  int GameScore = 0;
  int SpendCredit = 0;
};

}  // namespace GameLogic::LittlePirrinGame
