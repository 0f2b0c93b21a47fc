#pragma once
// The pet room's model: which cats are active in the room.
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::PetRoomSystem {

class IPetRoomModel {
 public:
  virtual ~IPetRoomModel() = default;
  // Ids of the cats active in the room.
  virtual const std::vector<int>& GetActivationModels() const = 0;
};

// Stand-in until the pet room lands: no cat in the room (as before the room is filled after login).
class PetRoomModel : public IPetRoomModel {
 public:
  const std::vector<int>& GetActivationModels() const override { return activationModels_; }

 private:
  std::vector<int> activationModels_;
};
ENGINE_DI_FACTORY_DECL(PetRoomModel)

}  // namespace GameLogic::PetRoomSystem
