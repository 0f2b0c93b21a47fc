#pragma once
// The kinds of achievement quests and the tabs of the achievement window.
#include <string>

namespace GameLogic::AchievementSystem {

enum class AchievementType : int {
  LampCount = 0,
  IntimacyScore = 1,
  ConsumedTreasure = 2,
  PetInteractive = 3,
  PetLevel = 4,
  PetBubbleGame = 5,
  PetRoomLevel = 6,
  PinBallGame = 7,
};

// The enumerator's name ("PetLevel"); the number for a value outside the kinds.
std::string AchievementTypeName(AchievementType type);

enum class AchievementBookmarkType : int { Daily = 0, FeedPet = 1, PetLevel = 2, BubbleGame = 3 };

}  // namespace GameLogic::AchievementSystem
