/*
 * Sets up a straight move and the turn that goes with it; the walking and running classes supply
 * only the speeds and the animator request. SetParts has to come first, since a move uses the
 * transform, face target, setting and view unchecked.
 */
#include "petroom/movement/pet_moving_presenters.h"

#include "engine/core/transform.h"
#include "framework/animators/rotation_components.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/movement/face_target.h"

namespace GameLogic::PetRoomSystem {

void PetStraightMovingPresenter::SetParts(PetMovingParts parts) {
  parts_ = std::move(parts);
  mover_.SetMoveTransform(parts_.transform);
}

void PetStraightMovingPresenter::MoveToPosition(Engine::Vector3 position) {
  // Speeds are read at the start of each move, so a changed activity setting counts from the next
  // one.
  mover_.SetSpeed(Speed_());
  parts_.faceTarget->SetFaceSpeed(FaceSpeed_());
  Animate_(*parts_.animatorView());
  // Ends a move still under way before its origin and destination are replaced; the new one starts
  // from where the cat stands now.
  mover_.StopAnim();
  const Engine::Vector3 origin = parts_.transform->Position();
  mover_.SetOrigin(origin);
  mover_.SetDestination(position);
  if (parts_.straightWriter != nullptr) parts_.straightWriter->SetPosition(origin, position);
  mover_.StartAnim();
  parts_.faceTarget->SetFaceTarget(position);
}

void PetStraightMovingPresenter::MoveToRandomPosition() {
  const Engine::Vector3 position = generator_.GetPosition();
  if (parts_.activeHeadTurn) parts_.activeHeadTurn(false);
  MoveToPosition(position);
}

void PetWalkingPresenter::Animate_(PetAnimatorView& view) const { view.Walk(); }
void PetRunningPresenter::Animate_(PetAnimatorView& view) const { view.Run(); }

}  // namespace GameLogic::PetRoomSystem
