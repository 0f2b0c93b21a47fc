#pragma once
// The lamp ring's converters as the award drawing uses them, until the lamp ring lands: the fixed ring of
// 24 lamps and the lamp-to-bet-slot table.
#include "engine/container/deps.h"
#include "slotgame/award/award_records.h"

namespace GameLogic::LittlePirrinGame {

class PositionIdAndLampEnumConverter {
 public:
  // The lamp at a ring position 0..23; another position is an argument error.
  LampEnum GetLampEnum(int position) const;
  int GetTotalAwardsLength() const { return 24; }
  // A ring position of the lamp (the first one here), 0 for a lamp the ring does not hold.
  int GetPositionIdFromLampEnum(LampEnum lamp) const;
};
ENGINE_DI_FACTORY_DECL(PositionIdAndLampEnumConverter)

class LampEnumAndBetIdConverter {
 public:
  // The bet slot 0..8 that pays the lamp, -1 for a lamp without one.
  int GetBetIdByLampEnum(LampEnum lamp) const;
};
ENGINE_DI_FACTORY_DECL(LampEnumAndBetIdConverter)

}  // namespace GameLogic::LittlePirrinGame
