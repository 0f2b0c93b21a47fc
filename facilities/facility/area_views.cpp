/*
 * Handles presses on a room area and checks the scene parts that the area's views depend on. The
 * trigger keeps one open flag and mirrors it on its collider; each frame it turns a fresh touch or
 * click into a ray and runs the registered action if its own collider is hit first.
 */
#include "facilities/facility/area_views.h"

#include "engine/camera/camera.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/event_system.h"
#include "framework/audio/audio_players.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::FacilitySystem {

void FacilityAreaView::SetCameraActive(bool active) {
  if (facilityCamera_ != nullptr) facilityCamera_->SetActive(active);
}

void FacilityAreaView::SetUpHook_() { GameFramework::ObjectChecker::CheckNull(facilityCamera_); }

void FacilityAreaButtonTriggerView::SetCollider(Engine::Collider* collider) {
  collider_ = collider;
  // A collider set after OpenTrigger or CloseTrigger takes over the state already chosen, so the
  // order of these calls does not matter.
  if (collider_ != nullptr) collider_->SetEnabled(isTriggerFunctionActive_);
}

void FacilityAreaButtonTriggerView::OpenTrigger() {
  isTriggerFunctionActive_ = true;
  if (collider_ != nullptr) collider_->SetEnabled(true);
}

void FacilityAreaButtonTriggerView::CloseTrigger() {
  isTriggerFunctionActive_ = false;
  if (collider_ != nullptr) collider_->SetEnabled(false);
}

void FacilityAreaButtonTriggerView::OnPress() {
  // OnPress is public and can be called without Update, so it checks the flag itself. Until an
  // action is registered, the default empty lambda runs.
  if (isTriggerFunctionActive_) onClickAreaEvent_();
}

void FacilityAreaButtonTriggerView::Update() {
  if (!isTriggerFunctionActive_ || touchCamera_ == nullptr || collider_ == nullptr) return;
  Engine::Runtime& runtime = GetRuntime();
  const Engine::Input& input = runtime.GetInput();
  Engine::Vector3 point;
  // Exactly one touch counts, and just in the frame it begins; a held finger does not press again.
  // Any other touch state falls through to the mouse test.
  if (input.TouchCount() == 1 && input.GetTouch(0).phase == Engine::TouchPhase::Began) {
    point = {input.GetTouch(0).position.x, input.GetTouch(0).position.y, 0};
  } else if (input.GetMouseButtonDown(0)) {
    point = input.MousePosition();
  } else {
    return;
  }
  // Controls drawn over the room keep their touches: without this test a tap on a button would
  // also press the area behind it.
  if (runtime.Extension<Engine::UI::EventSystem>().IsPointerOverGameObject()) return;
  const auto hit = runtime.GetPhysics().Raycast(touchCamera_->ScreenPointToRay(point));
  // Another collider nearer to the camera takes the ray, and then this area is not pressed.
  if (hit && hit->collider == collider_) OnPress();
}

void FacilityStatusSettingView::SetUpHook_() {
  using GameFramework::ObjectChecker;
  ObjectChecker::CheckNull(parts_.facilityAreaView);
  ObjectChecker::CheckNull(parts_.facilityPivot);
  ObjectChecker::CheckNull(parts_.facilityView);
  ObjectChecker::CheckNull(parts_.petDockTriggerView);
  ObjectChecker::CheckNull(parts_.facilityBubbleAnchor);
  ObjectChecker::CheckNull(parts_.facilityPivotAnimator);
  ObjectChecker::CheckNull(parts_.facilityAreaButtonTriggerView);
}

void FacilityAreaObjectSoundPlayer::PlayClickFacilityButtonSound() {
  soundPlayer_->Play(GameFramework::Audio::SoundClip::Icon);
}

ENGINE_DI_FACTORY(FacilityAreaObjectSoundPlayer)

}  // namespace GameLogic::FacilitySystem
