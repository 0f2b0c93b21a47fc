/*
 * Joins one cat's view, mind and touch reaction, and passes the room's commands to whichever part
 * handles them. The calls must come in order: SetView first, since most methods use the view
 * pointer unchecked, then SetUp to connect the callbacks, then OnUpdate each frame. View events
 * flow into the mind and the touch reaction, and the mind's situation changes flow back to the
 * view. Replacing the cat's template means handing the view's parts out again.
 */
#include "petroom/views/pet_presenter.h"

#include <fmt/format.h>

#include "engine/animation/particle_system.h"
#include "engine/core/transform.h"
#include "facilities/areas/area_group_slot.h"
#include "framework/exceptions.h"
#include "framework/logging/game_logger.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/mind/pet_personality_handler.h"
#include "petroom/touching/pet_touching_presenter.h"
#include "petroom/views/pet_view.h"

namespace GameLogic::PetRoomSystem {

PetPresenter::PetPresenter(std::shared_ptr<PetTouchingPresenter> petTouchingPresenter,
                           std::shared_ptr<PetPersonalityHandler> petPersonalityHandler,
                           std::shared_ptr<FacilitySystem::AreaGroupSlot> areaGroupSlot)
    : petTouchingPresenter_(std::move(petTouchingPresenter)),
      petPersonalityHandler_(std::move(petPersonalityHandler)),
      areaGroupSlot_(std::move(areaGroupSlot)) {}

// Keeps the view twice: the raw pointer for calls, and an object reference that CheckView_ can
// test after the view's object is destroyed. The view must not be null. The parts are not told
// here; SetUp or PointPartsAtView_ does that.
void PetPresenter::SetView(PetView* view) {
  petView_ = view;
  petViewObject_ = Engine::ObjectRef(view->GetGameObject());
}

// Needs the view to be set already. The name is also stored here, so that CheckView_ can still
// report it once the view is gone.
void PetPresenter::SetPetName(const std::string& name) {
  petName_ = name;
  petView_->SetPetName(name);
}

void PetPresenter::SetUp() {
  // The presenter, its view and its parts live as long as the scene.
  petView_->RegisterOnCancelTraceEvent([this] { TraceTarget(nullptr); });
  petView_->RegisterOnCollisionWithOtherPetEvent(
      [this](PetMovingSituation situation, Engine::Vector3 position) {
        petPersonalityHandler_->OnCollisionWithOtherPet(situation, position);
      });
  petView_->RegisterOnPlayerTouchPetEvent([this] { petTouchingPresenter_->PlayerTouchPet(); });

  // The callback and the view are given to the mind before its own SetUp, so a situation set
  // during that call already reaches the view.
  petPersonalityHandler_->RegisterOnSetPetMovingSituation(
      [this](PetMovingSituation situation) { petView_->SetPetMovingSituation(situation); });
  petPersonalityHandler_->SetPetView(petView_);
  petPersonalityHandler_->SetUp();

  petTouchingPresenter_->RegisterGoAwayEvent([this] {
    // The situation is checked when the delayed reaction fires, not when the touch began. A cat
    // that has reached a facility in the meantime stays there.
    if (GetPetMovingSituation() != PetMovingSituation::Facility) petPersonalityHandler_->ForceWalk();
  });
  petTouchingPresenter_->RegisterRunAwayEvent([this] {
    if (GetPetMovingSituation() != PetMovingSituation::Facility) petPersonalityHandler_->ForceRun();
  });
  // Without these two pointers the first touch would go through null, as the touch reaction uses
  // them unchecked.
  petTouchingPresenter_->SetFaceTarget(&petView_->GetFaceTarget());
  petTouchingPresenter_->SetAnimatorView(petView_->GetAnimatorView());
}

void PetPresenter::OnUpdate(float deltaTime) {
  if (!isActive_) return;
  // Both timers advance just during a touch reaction, and only while the cat is shown. Hiding the
  // cat midway therefore pauses the reaction, and it resumes with the time left when the cat is
  // shown again.
  if (petTouchingPresenter_->IsPetInTouchingAnimation()) {
    if (petTouchingPresenter_->IsTriggeredTouch()) petTouchingPresenter_->ResetTouch();
    eventInvoker_.OnUpdate(deltaTime);
    petTouchingPresenter_->OnUpdate(deltaTime);
  }
  // Runs after the touch timers, so a walk or run forced by a touch is in place before the mind's
  // update of the same frame.
  petPersonalityHandler_->OnUpdate(deltaTime);
  // Standing by skips the view alone; the mind and the touch timers go on.
  if (!standByForInteraction_) petView_->OnUpdate(deltaTime);
}

void PetPresenter::CheckView_() const {
  // The reference is tested because the raw pointer stays non-null after the view is destroyed.
  if (petViewObject_) return;
  const std::string message = fmt::format("{} is disappear.", petName_);
  Logging::GameLogger::Log(Logging::LogLevelEnum::Error, message);
  throw GameFramework::ArgumentException(message);
}

void PetPresenter::Show() { SetShown_(true); }
void PetPresenter::Hide() { SetShown_(false); }

void PetPresenter::SetShown_(bool shown) {
  // Checked before anything changes, so a throw leaves the active flag as it was.
  CheckView_();
  isActive_ = shown;
  if (shown) {
    petView_->Show();
  } else {
    petView_->Hide();
  }
  // Both effects are stopped on showing as well as on hiding, so a cat does not reappear with an
  // old heart or notice. A view may have no notice particle.
  petView_->StopHeartEffect();
  if (auto* notice = petView_->GetNoticeParticle()) notice->Stop();
}

void PetPresenter::SetPersonality(const PetPersonality& personality) {
  petPersonalityHandler_->SetPersonality(personality);
}

void PetPresenter::SetAreaData(int areaId) {
  // For -1 the boundary lookup is skipped, but the id is still stored, so GetAreaId then returns
  // -1 while the cat moves in its former box.
  if (areaId != -1) petPersonalityHandler_->SetMoveBoundary(areaGroupSlot_->GetBoundary(areaId));
  areaId_ = areaId;
}

// Repeats the pointer part of SetUp without registering the callbacks a second time.
void PetPresenter::PointPartsAtView_() {
  petPersonalityHandler_->SetPetView(petView_);
  petTouchingPresenter_->SetFaceTarget(&petView_->GetFaceTarget());
  petTouchingPresenter_->SetAnimatorView(petView_->GetAnimatorView());
}

void PetPresenter::SetPetRarityTemplate(const PetRarityTemplateSetting& setting) {
  // The template is replaced first, because the face target and animator view have to be read from
  // the view as it stands afterwards.
  petView_->ReplacePetTemplate(setting);
  PointPartsAtView_();
}

void PetPresenter::SetPetRandomPosition() {
  petView_->GetTransform().SetPosition(petPersonalityHandler_->GetPetRandomPosition());
}

void PetPresenter::SetWorldPosition(Engine::Vector3 position) {
  petView_->GetTransform().SetPosition(position);
}

void PetPresenter::Face(Engine::Vector3 point) { petView_->GetFaceTarget().SetFaceTarget(point); }

void PetPresenter::TraceTarget(Engine::Transform* target) {
  // The second argument is true just for a null target, which is how the view's cancel event in
  // SetUp ends a trace.
  petPersonalityHandler_->TraceTarget(target, target == nullptr);
}

void PetPresenter::TraceDock(Engine::Transform* dock) {
  // Passes false whatever the dock is, so unlike TraceTarget a null dock does not ask for a next
  // action. The view also gets the dock as its parent.
  petPersonalityHandler_->TraceTarget(dock, false);
  petView_->SetDockParent(dock);
}

void PetPresenter::TraceFaceDirection(Engine::Transform* dock) { petView_->SetPetFaceDirection(dock); }
void PetPresenter::ReleasePetLookDirection() { petView_->SetCameraTransform(nullptr); }

void PetPresenter::RunToDockTransform(Engine::Transform* dock) {
  petPersonalityHandler_->RunToDockTransform(dock);
}
void PetPresenter::SetPetMovingSituation(PetMovingSituation situation) {
  petPersonalityHandler_->SetPetMovingSituation(situation);
}
PetMovingSituation PetPresenter::GetPetMovingSituation() const {
  return petPersonalityHandler_->GetPetMovingSituation();
}
void PetPresenter::ForceStop() { petPersonalityHandler_->ForceStop(); }
void PetPresenter::PetGoAway() { petPersonalityHandler_->ForceWalk(); }
void PetPresenter::StartRotating() { petPersonalityHandler_->StartRotating(); }
void PetPresenter::SetPetTransform(Engine::Transform* transform) {
  petPersonalityHandler_->SetPetTransform(transform);
}
void PetPresenter::SetTargetQuaternion(Engine::Quaternion target) {
  petPersonalityHandler_->SetTargetQuaternion(target);
}
void PetPresenter::RegisterOnRotateEndEvent(std::function<void()> action) {
  petPersonalityHandler_->RegisterOnRotateEndEvent(std::move(action));
}
void PetPresenter::RegisterOnBlendingDockEndEvent(std::function<void()> action) {
  petPersonalityHandler_->RegisterOnBlendingDockEndEvent(std::move(action));
}
void PetPresenter::ReleaseBlendingDockEvent() { petPersonalityHandler_->ReleaseBlendingDockEvent(); }
void PetPresenter::RegisterOnNoticeEffectHideEvent(std::function<void()> action) {
  petPersonalityHandler_->RegisterOnNoticeEffectHideEvent(std::move(action));
}
void PetPresenter::RegisterOnPetCollisionTriggered(std::function<void()> action) {
  petPersonalityHandler_->RegisterOnPetCollisionTriggered(std::move(action));
}

void PetPresenter::StandByForInteraction() {
  standByForInteraction_ = true;
  // Idle is requested once, here, since OnUpdate leaves the view out from now until SetFree.
  petView_->GetAnimatorView()->Idle();
}

void PetPresenter::OpenPetColliders() { petView_->OpenPetColliders(); }
void PetPresenter::ClosePetColliders() { petView_->ClosePetColliders(); }
void PetPresenter::OpenTouchPetCollider() { petView_->OpenTouchPetCollider(); }
void PetPresenter::PlayHeartEffect() { petView_->PlayHeartEffect(); }
void PetPresenter::StopHeartEffect() { petView_->StopHeartEffect(); }
PetAnimatorView* PetPresenter::GetAnimatorView() const { return petView_->GetAnimatorView(); }
Engine::Transform* PetPresenter::GetBubbleAnchorTransform() const {
  return petView_->GetBubbleAnchorTransform();
}
// The transform belongs to the view, so the pointer must not be used after the view is destroyed.
Engine::Transform* PetPresenter::GetTransform() const { return &petView_->GetTransform(); }

}  // namespace GameLogic::PetRoomSystem
