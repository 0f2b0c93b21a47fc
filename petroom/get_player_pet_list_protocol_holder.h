#pragma once
// The last "GetPlayerPetList" answer, read by the pet room and the tutorial.
#include <memory>

#include "engine/container/deps.h"
#include "network/records/pet_records.h"

namespace GameLogic::PetRoomSystem {

class GetPlayerPetListProtocolHolder {
 public:
  void SetNetProtocolPackage(std::shared_ptr<GameNetwork::GetPlayerPetListResultPackage> package) {
    package_ = std::move(package);
  }
  // The cat's record; a cat not in the list (or no list yet) gives a record of zeros.
  GameNetwork::PetState GetPetStateByPetId(int petId) const {
    if (package_) {
      for (const auto& state : package_->PetStates) {
        if (state.PetID == petId) return state;
      }
    }
    return {};
  }

 private:
  std::shared_ptr<GameNetwork::GetPlayerPetListResultPackage> package_;
};
ENGINE_DI_FACTORY_DECL(GetPlayerPetListProtocolHolder)

}  // namespace GameLogic::PetRoomSystem
