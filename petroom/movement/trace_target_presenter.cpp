/*
 * Copies the target's position onto the cat on each update while a target is set; the rotation is
 * left alone.
 */
#include "petroom/movement/trace_target_presenter.h"

#include "engine/core/transform.h"

namespace GameLogic::PetRoomSystem {

void TraceTargetPresenter::TraceTarget(Engine::Transform* target) {
  traceTarget_ = target;
  // Runs for null too, so ending a trace does not switch the head turn back on.
  if (parts_.activeHeadTurn) parts_.activeHeadTurn(false);
}

void TraceTargetPresenter::OnUpdate(float /*deltaTime*/) {
  if (traceTarget_ != nullptr) parts_.transform->SetPosition(traceTarget_->Position());
}

}  // namespace GameLogic::PetRoomSystem
