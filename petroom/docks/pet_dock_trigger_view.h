#pragma once
// A facility area's dock trigger: records the cat that walked in and tells the room, which decides how many
// cats the facility takes this time.
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "ui/widgets/object_view.h"

namespace GameLogic::FacilitySystem {
struct FacilityAmountProbability;
class FacilityView;
}  // namespace GameLogic::FacilitySystem

namespace GameLogic::PetRoomSystem {

class PetPresenter;
class PetView;

class PetDockTriggerView : public GameUI::ObjectView, public Engine::ITriggerListener {
 public:
  // Editor-set: the area's facility and the trigger volume.
  void SetParts(FacilitySystem::FacilityView* facilityView, Engine::Collider* triggerCollider) {
    facilityView_ = facilityView;
    triggerCollider_ = triggerCollider;
  }
  void RegisterOnPetEnterEvent(std::function<void()> onPetEnter) { onPetEnter_ = std::move(onPetEnter); }
  PetView* GetCurrentTriggerPetView() const { return currentTriggerPetView_; }
  void SetCurrentTriggeredPet(PetView* pet) { currentTriggerPetView_ = pet; }
  void ReleaseTriggerPet() { currentTriggerPetView_ = nullptr; }
  const std::vector<FacilitySystem::FacilityAmountProbability>& GetFacilityDockProbabilities() const;
  void OnMultiPetEnter(const std::vector<std::shared_ptr<PetPresenter>>& petPresenters);
  void OnPetRelease();
  void SetTriggerActive(bool isActive);
  void ForceCloseAreaTrigger() { isColliderActive_ = false; }
  void ForceOpenAreaTrigger() { isColliderActive_ = true; }

  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  std::function<void()> onPetEnter_ = [] {};
  PetView* currentTriggerPetView_ = nullptr;
  FacilitySystem::FacilityView* facilityView_ = nullptr;
  Engine::Collider* triggerCollider_ = nullptr;
  bool isColliderActive_ = true;
};

}  // namespace GameLogic::PetRoomSystem
