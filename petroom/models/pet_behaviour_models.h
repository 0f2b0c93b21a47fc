#pragma once
// The two small per-cat models of the room behaviours: where a cat is in its moves, and the wait for the
// end of a blended move to a dock.
#include <functional>

namespace GameLogic::PetRoomSystem {

enum class PetMovingSituation { RandomMoving = 0, Touching = 1, RunToFacility = 2, Facility = 3 };

class PetMovingSituationModel {
 public:
  // Runs the situation callback on every set, changed or not.
  void SetPetMovingSituation(PetMovingSituation situation) {
    petMovingSituation_ = situation;
    onSetSituation_();
  }
  PetMovingSituation GetPetMovingSituation() const { return petMovingSituation_; }
  void RegisterOnSetPetMovingSituation(std::function<void()> action) { onSetSituation_ = std::move(action); }
  void RegisterOnPetCollisionTriggered(std::function<void()> action) { onCollision_ = std::move(action); }
  void TriggerOnPetCollision() { onCollision_(); }

 private:
  PetMovingSituation petMovingSituation_ = PetMovingSituation::RandomMoving;
  std::function<void()> onSetSituation_ = [] {};
  std::function<void()> onCollision_ = [] {};
};

class PetPersonalityModel {
 public:
  PetPersonalityModel() = default;
  // The callback refers to this model.
  PetPersonalityModel(const PetPersonalityModel&) = delete;
  PetPersonalityModel& operator=(const PetPersonalityModel&) = delete;
  // The callback clears the trigger, then runs the action.
  void RegisterOnBlendMovingDockEndEvent(std::function<void()> action) {
    onDockEnd_ = [this, action = std::move(action)] {
      isTriggerBlendingDock_ = false;
      action();
    };
  }
  void OpenTrigger() { isTriggerBlendingDock_ = true; }
  // Runs the callback only while the trigger is open.
  void CheckOnBlendMovingDockEndEvent() {
    if (isTriggerBlendingDock_) onDockEnd_();
  }
  void ReleaseBlendingDockEvent() {
    isTriggerBlendingDock_ = false;
    onDockEnd_ = [] {};
  }
  void CompositeOnBlendingDockEndEvent(const std::function<void()>& action) {
    isTriggerBlendingDock_ = false;
    action();
  }

 private:
  bool isTriggerBlendingDock_ = false;
  std::function<void()> onDockEnd_ = [] {};
};

}  // namespace GameLogic::PetRoomSystem
