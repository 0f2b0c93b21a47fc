/*
 * Declares the single point through which the room steers one cat. Most methods pass straight to
 * the mind, the view or the touch reaction; what is kept here is the slot, name, area, shown state
 * and two interaction flags. The class shares ownership of the mind and the touch reaction but
 * merely points to the view, which has to be set before use.
 */
#pragma once
// One room cat's controller: its touch reaction, its mind and its view, updated every frame while shown.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "framework/timer/time_event.h"
#include "petroom/models/pet_behaviour_models.h"

namespace GameLogic::PetRoomSystem {
struct PetPersonality;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::FacilitySystem {
class AreaGroupSlot;
}

namespace GameLogic::PetRoomSystem {

class PetAnimatorView;
class PetPersonalityHandler;
class PetTouchingPresenter;
class PetView;
struct PetRarityTemplateSetting;

class PetPresenter {
 public:
  PetPresenter(std::shared_ptr<PetTouchingPresenter> petTouchingPresenter,
               std::shared_ptr<PetPersonalityHandler> petPersonalityHandler,
               std::shared_ptr<FacilitySystem::AreaGroupSlot> areaGroupSlot);
  // Callbacks registered in SetUp capture this object's address, so a copy would leave them bound
  // to the original.
  PetPresenter(const PetPresenter&) = delete;
  PetPresenter& operator=(const PetPresenter&) = delete;

  // Wires the view, then the mind, then the touch reaction.
  void SetUp();
  // Nothing while hidden; the view stands still while the cat waits at its dock.
  void OnUpdate(float deltaTime);
  // A view destroyed meanwhile: "<name> is disappear." logged at Error and raised as ArgumentException.
  void Show();
  // Also stops updates, so the cat's mind and timers freeze until Show.
  void Hide();
  void SetPersonality(const PetPersonality& personality);
  // -1 keeps the current move box.
  void SetAreaData(int areaId);
  // Returns 0 until SetAreaData is called, and -1 if that was the last value given.
  int GetAreaId() const { return areaId_; }
  void SetPetRarityTemplate(const PetRarityTemplateSetting& setting);
  void SetPetRandomPosition();
  void SetWorldPosition(Engine::Vector3 position);
  void Face(Engine::Vector3 point);
  // Null also lets the mind pick its next action at once.
  void TraceTarget(Engine::Transform* target);
  void TraceDock(Engine::Transform* dock);
  void TraceFaceDirection(Engine::Transform* dock);
  void ReleasePetLookDirection();

  void RunToDockTransform(Engine::Transform* dock);
  void SetPetMovingSituation(PetMovingSituation situation);
  PetMovingSituation GetPetMovingSituation() const;
  void ForceStop();
  void PetGoAway();
  void StartRotating();
  void SetPetTransform(Engine::Transform* transform);
  void SetTargetQuaternion(Engine::Quaternion target);
  void RegisterOnRotateEndEvent(std::function<void()> action);
  void RegisterOnBlendingDockEndEvent(std::function<void()> action);
  void ReleaseBlendingDockEvent();
  void RegisterOnNoticeEffectHideEvent(std::function<void()> action);
  void RegisterOnPetCollisionTriggered(std::function<void()> action);

  void StandByForInteraction();
  bool IsStandByForInteraction() const { return standByForInteraction_; }
  // Sets a flag that OnUpdate does not read; it changes no movement by itself.
  void InteractiveFacility() { interactiveFacility_ = true; }
  bool IsInteractiveFacility() const { return interactiveFacility_; }
  // Clears both flags together, so the view moves again from the next update. It starts no
  // movement and leaves the mind's situation as it is.
  void SetFree() {
    standByForInteraction_ = false;
    interactiveFacility_ = false;
  }

  void OpenPetColliders();
  void ClosePetColliders();
  void OpenTouchPetCollider();
  void PlayHeartEffect();
  void StopHeartEffect();
  PetAnimatorView* GetAnimatorView() const;
  Engine::Transform* GetBubbleAnchorTransform() const;
  Engine::Transform* GetTransform() const;
  PetView* GetPetView() const { return petView_; }
  int GetPetSlotIndex() const { return petSlotIndex_; }
  // Just stores the number: the cat's place in a container's list does not follow it.
  void SetPetSlotIndex(int index) { petSlotIndex_ = index; }
  bool IsActive() const { return isActive_; }
  // Call this before SetUp, SetPetName or Show. A later call does not register the view callbacks
  // again.
  void SetView(PetView* view);
  void SetPetName(const std::string& name);
  const std::string& GetPetName() const { return petName_; }

  // Dereferences the shared pointer unchecked, so the constructor must have received a real
  // handler; the same holds for the touch reaction below.
  PetPersonalityHandler& GetPersonalityHandler() const { return *petPersonalityHandler_; }
  PetTouchingPresenter& GetTouchingPresenter() const { return *petTouchingPresenter_; }
  // Work queued here moves forward only in frames where the cat is shown and in its touch
  // reaction; at other times it waits.
  GameFramework::Timer::EventInvoker& GetEventInvoker() { return eventInvoker_; }

 private:
  void CheckView_() const;
  void SetShown_(bool shown);
  void PointPartsAtView_();

  std::shared_ptr<PetTouchingPresenter> petTouchingPresenter_;
  std::shared_ptr<PetPersonalityHandler> petPersonalityHandler_;
  std::shared_ptr<FacilitySystem::AreaGroupSlot> areaGroupSlot_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  int petSlotIndex_ = 0;
  // Not owned. It stays null until SetView and is not cleared when the view is destroyed.
  PetView* petView_ = nullptr;
  // Follows the life of the view's game object, and is what Show and Hide test before they use the
  // pointer.
  Engine::ObjectRef petViewObject_;
  // True from the start, so a new cat is updated even before the first Show.
  bool isActive_ = true;
  // While true, OnUpdate skips the view but still updates the mind.
  bool standByForInteraction_ = false;
  bool interactiveFacility_ = false;
  int areaId_ = 0;
  std::string petName_;
};

}  // namespace GameLogic::PetRoomSystem
