#pragma once
// Editor-set values of the pin-ball tutorial.

namespace GameLogic::TutorialSystem {

struct TutorialPinBallGameSetting {
  // The coins the tutorial's statement adds to the coin counter.
  int SendPlayerCreditAmount = 0;
};

}  // namespace GameLogic::TutorialSystem
