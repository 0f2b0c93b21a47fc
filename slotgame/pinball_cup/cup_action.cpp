/*
 * Each Play method applies a look and schedules the named reset, and Update feeds frame time to
 * the invoker that runs it.
 */
#include "slotgame/pinball_cup/cup_action.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace GameLogic::LittlePirrinGame {

namespace {
// One name registers, schedules and cancels the call, so both looks share the same pending reset.
constexpr const char* kReset = "Reset";
}

CupAction::CupAction() : CupAction(Settings{}) {}

CupAction::CupAction(Settings settings) : settings_(settings) {
  invoker_.Register(kReset, [this] { Reset(); });
}

void CupAction::PlayCollisionAnim() {
  invoker_.CancelInvoke(kReset);
  ApplyFace_(collisionFace_);
  invoker_.Invoke(kReset, CollisionAnimDuration);
}

void CupAction::PlayBallInAnim() {
  // A collision at 0 s plans a reset for 1 s; a ball falling in at 0.5 s cancels that and plans
  // 2.5 s, so the score look is not cut short.
  invoker_.CancelInvoke(kReset);
  if (settings_.animator) settings_.animator->SetTrigger("Hit");
  ApplyFace_(scoreFace_);
  if (settings_.scoreFX) settings_.scoreFX->SetActive(true);
  invoker_.Invoke(kReset, BallInAnimDuration);
}

void CupAction::Reset() {
  invoker_.CancelInvoke(kReset);
  ApplyFace_(originalFace_);
  if (settings_.scoreFX) settings_.scoreFX->SetActive(false);
}

// Pending resets count down only here, so a look stays while the component is not updated.
void CupAction::Update() { invoker_.OnUpdate(GetRuntime().GetTime().DeltaTime()); }

void CupAction::ApplyFace_(const Engine::MaterialPropertyBlock& face) {
  if (settings_.cupRenderer) settings_.cupRenderer->SetPropertyBlock(face);
}

}  // namespace GameLogic::LittlePirrinGame
