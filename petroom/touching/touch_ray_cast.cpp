/*
 * Turns a press on the screen into a touch on a cat. While the ray is enabled, OnUpdate polls
 * mouse and finger, and CheckPosition_ casts a ray from the room camera and invokes the touch
 * event of the collider view it hits. The ray starts disabled, so EnableRayActive must be called
 * after set-up.
 */
#include "petroom/touching/touch_ray_cast.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "petroom/touching/pet_touch_collider_view.h"
#include "ui/cameras/pet_room_camera.h"

namespace GameLogic::PetRoomSystem {

void TouchRayCast::SetUpHook_() { isActiveRayFunction_ = false; }

void TouchRayCast::EnableRayActive() { isActiveRayFunction_ = true; }

void TouchRayCast::DisableRayActive() { isActiveRayFunction_ = false; }

void TouchRayCast::OnUpdate() {
  if (!isActiveRayFunction_ || camera_ == nullptr) return;
  const Engine::Input& input = GetGameObject().GetRuntime().GetInput();
  if (input.GetMouseButtonDown(0)) CheckPosition_(input.MousePosition());
  // Just the frame in which a lone finger lands counts; holding it, or having a second finger
  // down, casts nothing.
  if (input.TouchCount() == 1 && input.GetTouch(0).phase == Engine::TouchPhase::Began) {
    const Engine::Vector2 at = input.GetTouch(0).position;
    CheckPosition_({at.x, at.y, 0});
  }
}

void TouchRayCast::CheckPosition_(Engine::Vector3 screenPosition) {
  const Engine::Ray ray = camera_->ScreenPointToRay(screenPosition);
  // The mask limits the cast to the touch layer, so objects on other layers do not block the ray.
  const auto hit = GetGameObject().GetRuntime().GetPhysics().Raycast(
      ray, kRayDistance, Engine::LayerMask::GetMask({PetTouchColliderView::kLayerName}));
  if (!hit) return;
  // An object on that layer without the view component is ignored.
  if (auto* touch = hit->GetGameObject().GetComponent<PetTouchColliderView>())
    touch->InvokePlayerTouchPetEvent();
}

Engine::ObjectTemplate TouchRayCastTemplate() {
  return Engine::ObjectTemplate("TouchRayCast",
                                [](Engine::GameObject& root) { root.AddComponent<TouchRayCast>(); });
}

}  // namespace GameLogic::PetRoomSystem
