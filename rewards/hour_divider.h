#pragma once
// Splits the server day into four six-hour periods.
#include "engine/container/deps.h"
#include "framework/localdata/regulate_date_time_parser.h"

namespace GameLogic::RewardSystem {

class HourDivider {
 public:
  // The end of the period holding the time: 06:00, 12:00 or 18:00 of its day, or the next day's 00:00;
  // a time on a boundary belongs to the period it starts.
  GameFramework::DateTime DivideSixHour(GameFramework::DateTime currentTime) const;
};
ENGINE_DI_FACTORY_DECL(HourDivider)

}  // namespace GameLogic::RewardSystem
