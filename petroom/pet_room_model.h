#pragma once
// The pet room's model: which cats are active in the room.
#include <vector>

#include "engine/container/deps.h"
#include "petroom/definitions/pet_room_loaders.h"

namespace GameLogic::PetRoomSystem {

class IPetRoomModel {
 public:
  virtual ~IPetRoomModel() = default;
  // Ids of the cats active in the room.
  virtual const std::vector<int>& GetActivationModels() const = 0;
  virtual void SetUpgradeSetting(PetRoomLevelUpgradeSetting setting) = 0;
};

// Stand-in until the pet room lands: no cat in the room (as before the room is filled after login).
class PetRoomModel : public IPetRoomModel {
 public:
  const std::vector<int>& GetActivationModels() const override { return activationModels_; }
  void SetUpgradeSetting(PetRoomLevelUpgradeSetting setting) override { upgradeSetting_ = setting; }
  const PetRoomLevelUpgradeSetting& GetUpgradeSetting() const { return upgradeSetting_; }

 private:
  std::vector<int> activationModels_;
  PetRoomLevelUpgradeSetting upgradeSetting_;
};
ENGINE_DI_FACTORY_DECL(PetRoomModel)

}  // namespace GameLogic::PetRoomSystem
