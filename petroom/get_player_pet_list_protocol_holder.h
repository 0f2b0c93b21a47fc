#pragma once
// The player's cats as the server last listed them; a placeholder that records its calls until the cat
// list lands (no cats yet).
#include <memory>
#include <vector>

#include "framework/bases/recording_services.h"

namespace GameLogic::PetRoomSystem {

class GetPlayerPetListProtocolHolderStandIn : public GameFramework::RecordingIdListService {
 public:
  using RecordingIdListService::RecordingIdListService;
  std::vector<int> GetActivationPetId() const { return NoIds_("GetActivationPetId"); }
};
STAND_IN_RECORDING_SERVICE(GetPlayerPetListProtocolHolder, GetPlayerPetListProtocolHolderStandIn)

}  // namespace GameLogic::PetRoomSystem
