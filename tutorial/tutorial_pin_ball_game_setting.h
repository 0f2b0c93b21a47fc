#pragma once
// Editor-set values of the tutorial's treasure boxes, gift apparel and pin-ball game.
#include <vector>

#include "engine/container/deps.h"
#include "rewards/definitions/treasure_box_definitions.h"

namespace GameLogic::TutorialSystem {

struct TutorialPinBallGameSetting {
  // Balls to shoot.
  int GameRound = 1;
  // Coins counted up in the pin-ball game and later granted through the server.
  int SendGameCreditAmount = 0;
  // The coins the tutorial's statement adds to the coin counter.
  int SendPlayerCreditAmount = 0;
};
ENGINE_DI_FACTORY_DECL(TutorialPinBallGameSetting)

struct TutorialApparelSetting {
  // The tutorial's gift apparel.
  int ApparelId = 0;
};
ENGINE_DI_FACTORY_DECL(TutorialApparelSetting)

// The fixed after-game treasure boxes of the tutorial's slot game.
struct TreasureBoxSettingContents {
  RewardSystem::TreasureBoxes treasureBoxSetting_;
};
ENGINE_DI_FACTORY_DECL(TreasureBoxSettingContents)

}  // namespace GameLogic::TutorialSystem
