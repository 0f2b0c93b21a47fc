#pragma once
// The pet room's model: which cats are active in the room.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "petroom/definitions/pet_room_loaders.h"
#include "petroom/models/pet_model.h"

namespace GameLogic::PetRoomSystem {

class IPetRoomModel {
 public:
  virtual ~IPetRoomModel() = default;
  // Ids of the cats active in the room.
  virtual const std::vector<int>& GetActivationModels() const = 0;
  virtual void SetUpgradeSetting(PetRoomLevelUpgradeSetting setting) = 0;
  // Level and intimacy of the slot model holding the cat; nothing when none holds it.
  virtual void SetPetIntimacy(int petId, int level, int intimacy) = 0;
  // The model of the selected room slot.
  virtual std::shared_ptr<PetModel> GetCurrentPetModel() const = 0;
};

// Stand-in until the pet room lands: no cat in the room (as before the room is filled after login); keeps
// the intimacy it is given and one empty current model.
class PetRoomModel : public IPetRoomModel {
 public:
  struct Intimacy {
    int petId, level, intimacy;
  };
  const std::vector<int>& GetActivationModels() const override { return activationModels_; }
  void SetUpgradeSetting(PetRoomLevelUpgradeSetting setting) override { upgradeSetting_ = setting; }
  const PetRoomLevelUpgradeSetting& GetUpgradeSetting() const { return upgradeSetting_; }
  void SetPetIntimacy(int petId, int level, int intimacy) override {
    intimacies_.push_back({petId, level, intimacy});
  }
  std::shared_ptr<PetModel> GetCurrentPetModel() const override { return currentPetModel_; }
  const std::vector<Intimacy>& Intimacies() const { return intimacies_; }

 private:
  std::vector<int> activationModels_;
  PetRoomLevelUpgradeSetting upgradeSetting_;
  std::vector<Intimacy> intimacies_;
  std::shared_ptr<PetModel> currentPetModel_ =
      std::make_shared<PetModel>(std::make_shared<PetIntimacyModel>(), 0, 0);
};
ENGINE_DI_FACTORY_DECL(PetRoomModel)

}  // namespace GameLogic::PetRoomSystem
