#pragma once
// The owner of the room's cats: the rest of the game reaches a cat only by its slot index here.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "petroom/definitions/pet_rarity.h"

namespace GameLogic::ApparelSystem {
class PetCustomize;
}

namespace GameLogic::PetRoomSystem {

class PetAnimatorPresenter;
class PetInfoFinder;
class PetPresenter;
class PetStateFactory;

class CompositePetViewContainer {
 public:
  using Inject = Engine::DI::Deps<PetInfoFinder, PetStateFactory>;
  CompositePetViewContainer(std::shared_ptr<PetInfoFinder> petInfoFinder,
                            std::shared_ptr<PetStateFactory> petStateFactory);

  // One cat per slot, all dressed as cat 0.
  void Create(int totalPetAmount);
  // Every cat's frame, in slot order.
  void OnUpdate(float deltaTime);
  // Slots outside 0..amount-1 raise ArgumentOutOfRangeException naming the slot.
  std::shared_ptr<PetPresenter> GetPetOfSlotIndex(int slot) const;
  const std::vector<std::shared_ptr<PetPresenter>>& GetAllPetPresenters() const { return petPresenters_; }
  ApparelSystem::PetCustomize* GetPetCustomize(int slot) const;
  std::shared_ptr<PetAnimatorPresenter> GetPetAnimatorPresenter(int slot) const;
  int GetPetAmount() const { return static_cast<int>(petPresenters_.size()); }

  void ShowPetView(int slot);
  void HideSlotPet(int slot);
  void HideAllPets();
  // Shows the listed slots' cats; the others stay as they are.
  void SetActivePetBySlotIds(const std::vector<int>& slotIds);
  void SetPetRarity(int slot, PetRarity rarity);
  // The slot's cat takes the texture and faces of that cat.
  void SwitchPetSlot(int petId, int slot);

 private:
  void Refresh_();
  void CheckSlot_(int slot) const;

  std::shared_ptr<PetInfoFinder> petInfoFinder_;
  std::shared_ptr<PetStateFactory> petStateFactory_;
  std::vector<std::shared_ptr<PetPresenter>> petPresenters_;
  std::vector<ApparelSystem::PetCustomize*> petCustomizes_;
  std::vector<std::shared_ptr<PetAnimatorPresenter>> petAnimatorPresenters_;
};
ENGINE_DI_FACTORY_DECL(CompositePetViewContainer)

}  // namespace GameLogic::PetRoomSystem
