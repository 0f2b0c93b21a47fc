#pragma once
// One dock place of a placed facility: brings its cat onto the place, turns it into the place's rotation,
// reports it ready, hands it to the facility's path animation and lets it go afterwards.
#include <functional>
#include <memory>

#include "engine/core/math.h"

namespace Engine {
class Transform;
}

namespace GameLogic::FacilitySystem {
class FacilityAnimEvent;
}

namespace GameLogic::PetRoomSystem {

class PetDockTriggerView;
class PetPresenter;

class PetInteractiveHandler {
 public:
  // Local angles within this many degrees of the place's rotation count as turned.
  static constexpr float kArrivedAngle = 2;

  PetInteractiveHandler(int index, PetDockTriggerView* petDockTriggerView);
  PetInteractiveHandler(const PetInteractiveHandler&) = delete;
  PetInteractiveHandler& operator=(const PetInteractiveHandler&) = delete;

  void SetDockTransform(Engine::Transform* dock) { petDock_ = dock; }
  // Registers the end of the facility's animation.
  void SetFacilityAnimator(FacilitySystem::FacilityAnimEvent* facilityAnimEvent);
  void RegisterOnPetStandByEvent(std::function<void()> action) { onPetStandBy_ = std::move(action); }
  void RegisterOnFacilityAnimEndEvent(std::function<void(int, std::shared_ptr<PetPresenter>)> action) {
    onFacilityAnimEnd_ = std::move(action);
  }
  void RegisterOnSwitchPetArea(std::function<void(std::shared_ptr<PetPresenter>)> action) {
    onSwitchPetArea_ = std::move(action);
  }

  // Refused when the cat stands by at a dock already, runs to a facility, or the place is taken.
  void OnPetEnter(const std::shared_ptr<PetPresenter>& pet, bool isPetChangeArea);
  // A place this play leaves empty.
  void FillPetEnter();
  void OnFacilityRelease();
  void MoveByPath();
  void FillByPath();
  void EnableFacilityTrigger();
  void DisableFacilityTrigger();

  bool IsPetStandBy() const { return petStandBy_; }
  bool IsPetArrivedDock() const { return petArrivedDock_; }
  bool IsPlayingPetExist() const { return currentPlayingPet_ != nullptr; }
  std::shared_ptr<PetPresenter> GetCurrentPresenter() const { return currentPlayingPet_; }

 private:
  void OnPetArrived_();
  void StartPetRotateToDock_();
  void OnRotateEnd_();
  void OnAnimEnd_();

  int index_ = 0;
  PetDockTriggerView* petDockTriggerView_ = nullptr;
  FacilitySystem::FacilityAnimEvent* facilityAnimEvent_ = nullptr;
  Engine::Transform* petDock_ = nullptr;
  std::shared_ptr<PetPresenter> currentPlayingPet_;
  bool petStandBy_ = false;
  bool petArrivedDock_ = false;
  std::function<void()> onPetStandBy_ = [] {};
  std::function<void(int, std::shared_ptr<PetPresenter>)> onFacilityAnimEnd_ =
      [](int, std::shared_ptr<PetPresenter>) {};
  std::function<void(std::shared_ptr<PetPresenter>)> onSwitchPetArea_ = [](std::shared_ptr<PetPresenter>) {};
};

}  // namespace GameLogic::PetRoomSystem
