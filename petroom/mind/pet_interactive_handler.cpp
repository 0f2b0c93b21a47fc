/*
 * Takes one dock place through a cat's visit as a chain of callbacks. OnPetEnter claims the place
 * and starts the run, OnPetArrived_ checks the position, StartPetRotateToDock_ turns the cat, and
 * OnRotateEnd_ checks the angles before announcing it ready; a failed check repeats its own step.
 * The end of the facility animation leads through OnAnimEnd_ to OnFacilityRelease. petStandBy_
 * means the place is taken and petArrivedDock_ that the turn is done, while currentPlayingPet_ may
 * be null even on a taken place. SetDockTransform must come before the first cat enters.
 */
#include "petroom/mind/pet_interactive_handler.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "facilities/views/facility_view.h"
#include "framework/logging/game_logger.h"
#include "petroom/docks/pet_dock_trigger_view.h"
#include "petroom/views/pet_presenter.h"

namespace GameLogic::PetRoomSystem {

namespace {

// The engine's default text form of a vector.
std::string VectorText(Engine::Vector3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

// An angle in 0..360 counted by its distance to 0.
float FromZero(float degrees) { return std::min(degrees, 360 - degrees); }

}  // namespace

// The trigger view is borrowed and used without a null check, so it must be set and outlive the
// handler.
PetInteractiveHandler::PetInteractiveHandler(int index, PetDockTriggerView* petDockTriggerView)
    : index_(index), petDockTriggerView_(petDockTriggerView) {}

void PetInteractiveHandler::SetFacilityAnimator(FacilitySystem::FacilityAnimEvent* facilityAnimEvent) {
  facilityAnimEvent_ = facilityAnimEvent;
  // None: the facility was taken away, and with it its animation.
  if (facilityAnimEvent_ == nullptr) return;
  // The handler lives as long as its facility's animation.
  facilityAnimEvent_->RegisterOnAnimEndEvent([this] { OnAnimEnd_(); });
}

void PetInteractiveHandler::OnPetEnter(const std::shared_ptr<PetPresenter>& pet, bool /*isPetChangeArea*/) {
  if (pet->IsStandByForInteraction() || pet->GetPetMovingSituation() == PetMovingSituation::RunToFacility ||
      petStandBy_)
    return;
  currentPlayingPet_ = pet;
  petStandBy_ = true;
  pet->InteractiveFacility();
  pet->RunToDockTransform(petDock_);
  pet->SetPetMovingSituation(PetMovingSituation::RunToFacility);
  petDockTriggerView_->SetCurrentTriggeredPet(pet->GetPetView());
  pet->RegisterOnBlendingDockEndEvent([this] { OnPetArrived_(); });
}

void PetInteractiveHandler::OnPetArrived_() {
  // A callback that comes after the place was released or filled empty finds no cat and ends here.
  if (currentPlayingPet_ == nullptr) return;
  const Engine::Vector3 dock = petDock_->Position();
  const Engine::Vector3 cat = currentPlayingPet_->GetTransform()->Position();
  if (dock == cat) {
    StartPetRotateToDock_();
    return;
  }
  Logging::GameLogger::Log(Logging::LogLevelEnum::Warn,
                           "DockPos : " + VectorText(dock) + "CatPos : " + VectorText(cat));
  currentPlayingPet_->RunToDockTransform(petDock_);
  currentPlayingPet_->RegisterOnBlendingDockEndEvent([this] { OnPetArrived_(); });
}

void PetInteractiveHandler::StartPetRotateToDock_() {
  PetPresenter& pet = *currentPlayingPet_;
  pet.SetPetTransform(pet.GetTransform());
  pet.SetTargetQuaternion(petDock_->Rotation());
  pet.RegisterOnRotateEndEvent([this] { OnRotateEnd_(); });
  pet.StandByForInteraction();
  pet.TraceDock(petDock_);
  pet.StartRotating();
}

void PetInteractiveHandler::OnRotateEnd_() {
  if (currentPlayingPet_ == nullptr) return;
  const Engine::Vector3 euler = currentPlayingPet_->GetTransform()->LocalEulerAngles();
  // Angles wrap at 360, so each is measured the short way to 0: (359, 1, 0) becomes (1, 1, 0) with
  // length about 1.41 and passes, while (0, 358, 0) gives 2 and starts another turn.
  const Engine::Vector3 counted{FromZero(euler.x), FromZero(euler.y), FromZero(euler.z)};
  if (counted.Magnitude() < kArrivedAngle) {
    currentPlayingPet_->TraceFaceDirection(petDock_);
    petArrivedDock_ = true;
    // Runs after petArrivedDock_ is set, so a listener asking IsPetArrivedDock gets true.
    onPetStandBy_();
    return;
  }
  petDock_->GetRuntime().GetConsole().LogWarning(
      fmt::format("CatRot : ({:.2f}, {:.2f}, {:.2f})", euler.x, euler.y, euler.z));
  StartPetRotateToDock_();
}

void PetInteractiveHandler::MoveByPath() {
  if (facilityAnimEvent_ != nullptr && currentPlayingPet_ != nullptr)
    facilityAnimEvent_->SetCurrentPetView(index_, currentPlayingPet_->GetAnimatorView());
}

void PetInteractiveHandler::FillByPath() {
  if (facilityAnimEvent_ != nullptr) facilityAnimEvent_->SetCurrentPetView(index_, nullptr);
}

// With both flags set and no cat, OnPetEnter refuses cats here until OnFacilityRelease clears the
// flags.
void PetInteractiveHandler::FillPetEnter() {
  petStandBy_ = true;
  petArrivedDock_ = true;
  currentPlayingPet_ = nullptr;
}

void PetInteractiveHandler::OnAnimEnd_() {
  // Goes first because OnFacilityRelease clears currentPlayingPet_; the callback gets null for a
  // place filled empty.
  onSwitchPetArea_(currentPlayingPet_);
  OnFacilityRelease();
}

void PetInteractiveHandler::OnFacilityRelease() {
  petStandBy_ = false;
  petArrivedDock_ = false;
  petDockTriggerView_->ReleaseTriggerPet();
  // The flags are already down but the cat is still held, so the listener sees a free place and
  // still receives its cat.
  onFacilityAnimEnd_(index_, currentPlayingPet_);
  FillByPath();
  if (currentPlayingPet_ == nullptr) return;
  PetPresenter& pet = *currentPlayingPet_;
  pet.OpenPetColliders();
  pet.OpenTouchPetCollider();
  pet.ReleaseBlendingDockEvent();
  pet.SetFree();
  pet.TraceDock(nullptr);
  pet.TraceFaceDirection(nullptr);
  pet.ReleasePetLookDirection();
  pet.PetGoAway();
  currentPlayingPet_ = nullptr;
}

void PetInteractiveHandler::EnableFacilityTrigger() { petDockTriggerView_->GetGameObject().SetActive(true); }
void PetInteractiveHandler::DisableFacilityTrigger() {
  petDockTriggerView_->GetGameObject().SetActive(false);
}

}  // namespace GameLogic::PetRoomSystem
