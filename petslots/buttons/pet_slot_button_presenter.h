#pragma once
// The status of every room slot's button, and the looks, pictures, hints and clicks it sets on them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "petslots/buttons/pet_slot_button.h"

namespace GameLogic::PetRoomSystem {
struct PetInRoomAmountSetting;
class PetInfoFinder;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {

class PetSlotButtonView;

class PetSlotButtonPresenter {
 public:
  using Action = std::function<void()>;
  using Inject = Engine::DI::Deps<PetSlotButtonView, PetRoomSystem::PetInRoomAmountSetting,
                                  PetRoomSystem::PetInfoFinder>;
  PetSlotButtonPresenter(std::shared_ptr<PetSlotButtonView> view,
                         std::shared_ptr<const PetRoomSystem::PetInRoomAmountSetting> amount,
                         std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder);
  virtual ~PetSlotButtonPresenter() = default;

  // Every slot not reachable yet.
  void SetUp();
  void SetNoRichConditionStatus(int slot);
  virtual void SetLockStatus(int slot);
  virtual void SetVacancyStatus(int slot);
  void SetActivationStatus(int slot);
  // Only a slot in Lock becomes Vacancy: a slot with a cat keeps its status.
  virtual void UnlockToVacancyStatus(int slot);
  // The one selected slot.
  void SetSelectStatus(int slot);
  void UnSelectAllActivationButtons();
  void RegisterOnClickNotRichConditionSlotEvent(int slot, Action action);
  void RegisterOnClickActivationSlotEvent(int slot, Action action);
  void RegisterOnClickVacancySlotEvent(int slot, Action action);
  void RegisterOnClickLockSlotEvent(int slot, Action action);
  // The cat's face on face and outline, and its name.
  void SetPetSlotButtonDisplay(int petId, int slot);
  // Cat 0's face on the face image only.
  void SetDefaultPetVarietyIcon(int slot);
  void OpenNewApparelHint(int slot);
  void CloseNewApparelHint(int slot);
  virtual void PlayUnlockEffect(int slot);

  PetSlotButtonStatus GetStatus(int slot) const { return status_.at(static_cast<std::size_t>(slot)); }
  int SlotCount() const { return static_cast<int>(status_.size()); }

 private:
  void Set_(int slot, PetSlotButtonStatus status);

  std::vector<PetSlotButtonStatus> status_;
  std::shared_ptr<PetSlotButtonView> view_;
  std::shared_ptr<const PetRoomSystem::PetInRoomAmountSetting> amount_;
  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder_;
};
ENGINE_DI_FACTORY_DECL(PetSlotButtonPresenter)

}  // namespace GameLogic::PetSlotSystem
