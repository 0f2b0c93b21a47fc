#pragma once
// The pet room's model: the room level, the level table row and the room's slot models.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "petroom/definitions/pet_room_level_setting.h"

namespace GameLogic::PetRoomSystem {
class PetModel;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
}

namespace GameLogic::PetRoomSystem {

class IPetRoomModel {
 public:
  virtual ~IPetRoomModel() = default;
  virtual void SetPetRoomLevel(int level) = 0;
  virtual int GetPetRoomLevel() const = 0;
  virtual void SetUpgradeSetting(PetRoomLevelUpgradeSetting setting) = 0;
  virtual const PetRoomLevelUpgradeSetting& GetUpgradeSetting() const = 0;
  // The experience the current level needs.
  virtual int GetUpgradeAmount() const = 0;
  virtual void AddRoomPet(std::shared_ptr<PetModel> model) = 0;
  virtual void SetPetModelState(int petId, int slot) = 0;
  virtual void SwitchPetModel(int petId, int slot) = 0;
  // The model of the selected room slot; none when no slot model has that index.
  virtual std::shared_ptr<PetModel> GetCurrentPetModel() const = 0;
  virtual std::shared_ptr<PetModel> GetPetModel(int petId) const = 0;
  virtual std::shared_ptr<PetModel> GetPetModelBySlotIndex(int slot) const = 0;
  // Level of the first model holding the cat; 0 when none holds it.
  virtual int GetPetLevel(int petId) const = 0;
  virtual std::vector<std::shared_ptr<PetModel>> GetPetModels() const = 0;
  // The models holding a cat, in slot order.
  virtual std::vector<std::shared_ptr<PetModel>> GetActivationModels() const = 0;
  // Level and intimacy of the slot model holding the cat; nothing when none holds it.
  virtual void SetPetIntimacy(int petId, int level, int intimacy) = 0;
  virtual void SetPetIntimacyWithPetSlotIndex(int slot, int level, int intimacy) = 0;
};

class PetRoomModel : public IPetRoomModel {
 public:
  using Inject = Engine::DI::Deps<PetSlotSystem::ISelectPetContent>;
  explicit PetRoomModel(std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent)
      : selectPetContent_(std::move(selectPetContent)) {}

  void SetPetRoomLevel(int level) override { petRoomLevel = level; }
  int GetPetRoomLevel() const override { return petRoomLevel; }
  void SetUpgradeSetting(PetRoomLevelUpgradeSetting setting) override {
    upgradeSetting_ = std::move(setting);
  }
  const PetRoomLevelUpgradeSetting& GetUpgradeSetting() const override { return upgradeSetting_; }
  // A level past the row reads its last target; a level below 1 (or an empty row) needs 0.
  int GetUpgradeAmount() const override;
  void AddRoomPet(std::shared_ptr<PetModel> model) override;
  void SetPetModelState(int petId, int slot) override;
  void SwitchPetModel(int petId, int slot) override;
  std::shared_ptr<PetModel> GetCurrentPetModel() const override;
  std::shared_ptr<PetModel> GetPetModel(int petId) const override;
  std::shared_ptr<PetModel> GetPetModelBySlotIndex(int slot) const override;
  int GetPetLevel(int petId) const override;
  std::vector<std::shared_ptr<PetModel>> GetPetModels() const override { return models_; }
  std::vector<std::shared_ptr<PetModel>> GetActivationModels() const override;
  void SetPetIntimacy(int petId, int level, int intimacy) override;
  void SetPetIntimacyWithPetSlotIndex(int slot, int level, int intimacy) override;

 private:
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  int petRoomLevel = 0;
  std::vector<std::shared_ptr<PetModel>> models_;
  PetRoomLevelUpgradeSetting upgradeSetting_;
};
ENGINE_DI_FACTORY_DECL(PetRoomModel)

}  // namespace GameLogic::PetRoomSystem
