#pragma once
// The player's cats in list orders; a placeholder that records its calls until the cat data lands (no
// cats yet).
#include <memory>
#include <vector>

#include "framework/bases/recording_services.h"

namespace GameLogic::PetRoomSystem {

class PetInfoSorterStandIn : public GameFramework::RecordingIdListService {
 public:
  using RecordingIdListService::RecordingIdListService;
  std::vector<int> GetPetSortIdByRarity() const { return NoIds_("GetPetSortIdByRarity"); }
};
STAND_IN_RECORDING_SERVICE(PetInfoSorter, PetInfoSorterStandIn)

}  // namespace GameLogic::PetRoomSystem
