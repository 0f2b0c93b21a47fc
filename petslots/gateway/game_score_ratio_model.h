#pragma once
// The bet ratios a player cycles through for one mini-game, each with the room level it needs; the chosen
// one is what the game reads when it starts.
#include <vector>

#include "engine/container/deps.h"
#include "framework/toolkit/ranges.h"

namespace GameLogic::PetSlotSystem {

struct EnterLittleGameSetting {
  int PetRoomLevelCondition = 0;
  int GameScoreRatio = 0;  // also the coins needed to enter
};

// The ratios of each game, in the order the arrows cycle through them.
struct EnterLittlePirrinGameSettings {
  std::vector<EnterLittleGameSetting> Settings;
};
struct EnterPingBallGameSettings {
  std::vector<EnterLittleGameSetting> Settings;
};

// Select the pin-ball or the slot game's model where it is injected.
struct PingBallRatioTag {};
struct LittlePirrinRatioTag {};

class GameScoreRatioModel {
 public:
  // Appends the rows and moves to the first of all rows; ArgumentException when there are none.
  void SetLittleGameEnterSettings(const std::vector<EnterLittleGameSetting>& settings);
  // Wrap around at both ends.
  void SwitchToNextRatio() { indexIterator_.Next(); }
  void SwitchToPrevRatio() { indexIterator_.Prev(); }
  float GetCurrentRatio() const;
  int GetCurrentPetRoomLevelCondition() const;

 private:
  const EnterLittleGameSetting& Current_() const;

  GameFramework::IndexIterator indexIterator_;
  std::vector<EnterLittleGameSetting> ratios_;
};
ENGINE_DI_FACTORY_DECL(GameScoreRatioModel)

}  // namespace GameLogic::PetSlotSystem
