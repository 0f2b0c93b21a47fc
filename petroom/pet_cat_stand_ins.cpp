/*
 * Carries out the parts of the recording classes that need the full types of colliders, models and
 * the move box. Most handler calls only leave a record, but the moving situation, the move box and
 * the random point are real: they go through the parts given at construction. Situation changes
 * travel from the handler to the model and come back through the callback hooked up in the
 * constructor.
 */
#include "petroom/pet_cat_stand_ins.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "facilities/areas/area_stand_ins.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/movement/random_position_generator.h"

namespace GameLogic::PetRoomSystem {

void PetTouchColliderView::OpenCollider() {
  // Without a collider, opening and closing do nothing, so they may be called before SetCollider.
  if (collider_ != nullptr) collider_->SetEnabled(true);
}

void PetTouchColliderView::CloseCollider() {
  if (collider_ != nullptr) collider_->SetEnabled(false);
}

void PetTouchingPresenter::ResetTouch() {
  Record_("ResetTouch");
  // The view is null until SetAnimatorView; the call is recorded either way.
  if (animatorView_ != nullptr) animatorView_->ResetTouch();
}

PetPersonalityHandler::PetPersonalityHandler(PetPersonalityParts parts) : parts_(std::move(parts)) {
  // The lambda looks up onSetSituation_ when it runs, so a callback registered later is still
  // reached. It holds this, so the handler must stay at its address and the model must not report
  // after the handler is gone.
  parts_.movingSituationModel->RegisterOnSetPetMovingSituation(
      [this] { onSetSituation_(parts_.movingSituationModel->GetPetMovingSituation()); });
  // Passes the box already in the parts through the setter, so that the random range is set from
  // the start.
  SetMoveBoundary(parts_.moveBoundary);
}

void PetPersonalityHandler::SetView(PetView* view) {
  view_ = view;
  Record_("SetView");
}

void PetPersonalityHandler::SetPersonality(const PetPersonality& personality) {
  personality_ = personality;
  Record_("SetPersonality");
}

void PetPersonalityHandler::SetMoveBoundary(FacilitySystem::MoveBoundary* boundary) {
  parts_.moveBoundary = boundary;
  // A null box is stored, but the random range then stays at the last box.
  if (boundary != nullptr && parts_.randomPosition)
    parts_.randomPosition->SetRange(boundary->GetWorldBoundary());
}

// Needs the randomPosition part, which SetMoveBoundary treats as optional.
Engine::Vector3 PetPersonalityHandler::GetRandomPosition() { return parts_.randomPosition->GetPosition(); }

void PetPersonalityHandler::RegisterOnSetPetMovingSituation(std::function<void(PetMovingSituation)> action) {
  onSetSituation_ = std::move(action);
}

void PetPersonalityHandler::SetPetMovingSituation(PetMovingSituation situation) {
  parts_.movingSituationModel->SetPetMovingSituation(situation);
}

PetMovingSituation PetPersonalityHandler::GetPetMovingSituation() const {
  return parts_.movingSituationModel->GetPetMovingSituation();
}

void PetPersonalityHandler::TraceTarget(Engine::Transform* target) {
  // Only the record changes: the traceTarget part is not told, and the record keeps null apart
  // from a real target.
  Record_(target != nullptr ? "TraceTarget" : "TraceTarget(null)");
}

void PetPersonalityHandler::RegisterOnBlendingDockEndEvent(std::function<void()> action) {
  // Kept in the personality model, which also releases it, while the rotate-end and notice-hide
  // callbacks stay in the handler.
  parts_.personalityModel->RegisterOnBlendMovingDockEndEvent(std::move(action));
}

void PetPersonalityHandler::ReleaseBlendingDockEvent() {
  parts_.personalityModel->ReleaseBlendingDockEvent();
}

void PetPersonalityHandler::RegisterOnPetCollisionTriggered(std::function<void()> action) {
  parts_.movingSituationModel->RegisterOnPetCollisionTriggered(std::move(action));
}

}  // namespace GameLogic::PetRoomSystem
