#pragma once
// One row of an achievement tab: the step its quest has reached, its award and the amount gathered.
#include <string>

#include "achievements/definitions/achievement_types.h"
#include "engine/ui/sprite.h"

namespace GameLogic::AchievementSystem {

struct AchievementData {
  bool canProgress = true;
  bool IsActive = true;
  int index = 0;
  AchievementType quest_type = AchievementType::LampCount;
  int quest_id = 0;
  int progress = 0;
  float progressPercentage = 0.0f;
  int currentAmount = 0;
  int maxAmount = 0;
  std::string expiredData;
  std::string description;
  Engine::Sprite awardSprite;
  int awardCounts = 0;
  bool isGain = false;
  std::string award_type;
  std::string award_description;

  // Gathered enough and not claimed yet.
  bool IsClaimable() const { return !isGain && currentAmount >= maxAmount; }
};

}  // namespace GameLogic::AchievementSystem
