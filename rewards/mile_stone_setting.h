#pragma once
// One milestone: the room level that unlocks it and what it awards.
#include <string>

namespace GameLogic::RewardSystem {

enum class MileStoneAwardTypeEnum { Coin = 0, Diamond = 1, Facility = 2, Pet = 3, Apparel = 4 };
enum class MileStoneAwardPerformanceType { SmallAward = 0, BigAward = 1 };

struct MileStoneSetting {
  int Id = 0;
  int unLockPetRoomLevel = 0;
  MileStoneAwardTypeEnum awardType = MileStoneAwardTypeEnum::Coin;
  int awardId = 0;
  MileStoneAwardPerformanceType performanceType = MileStoneAwardPerformanceType::SmallAward;
  int awardAmount = 0;
  std::string description;
};

}  // namespace GameLogic::RewardSystem
