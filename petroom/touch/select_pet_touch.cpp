/*
 * Turns a released touch into a tap on a pet or a facility and raises an event on the second tap.
 * OnUpdate reads the touch, CheckReleasedPosition_ finds the target by raycast, and Tap_ pairs the
 * taps. A tap that hits neither kind of target leaves a remembered first tap as it is.
 */
#include "petroom/touch/select_pet_touch.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "petroom/touching/pet_touch_collider_view.h"
#include "ui/cameras/pet_room_camera.h"

namespace GameLogic::PetRoomSystem {

SelectPetTouch::SelectPetTouch(std::shared_ptr<GameUI::PetRoomCamera> camera)
    : camera_(std::move(camera)),
      layerMask_(Engine::LayerMask::GetMask({PetTouchColliderView::kLayerName})) {}

void SelectPetTouch::OnUpdate(float deltaTime) {
  const Engine::Input& input = camera_->GetRuntime().GetInput();
  // Only a lone finger being lifted counts, so gestures with two or more fingers are not taken as
  // taps.
  if (input.TouchCount() == 1 && input.GetTouch(0).phase == Engine::TouchPhase::Ended) {
    const Engine::Vector2 at = input.GetTouch(0).position;
    CheckReleasedPosition_({at.x, at.y, 0});
  }
  // The timers advance after the touch is handled, so a tap released in this frame is judged
  // before its deadline can expire.
  doubleClickDetector_.OnUpdate(deltaTime);
  eventInvoker_.OnUpdate(deltaTime);
}

void SelectPetTouch::CheckReleasedPosition_(Engine::Vector3 screenPosition) {
  const Engine::Ray ray = camera_->ScreenPointToRay(screenPosition);
  const Engine::Physics& physics = camera_->GetRuntime().GetPhysics();
  // Pets are tested first on their own layer, so a pet is picked even when a facility stands in
  // front of it.
  if (const auto hit = physics.Raycast(ray, kRayDistance, layerMask_)) {
    // A hit on that layer without the view component falls through to the facility test.
    if (auto* touch = hit->GetGameObject().GetComponent<PetTouchColliderView>()) {
      Tap_(touch->GetTransform(), true);
      return;
    }
  }
  // This ray does not use the pet layer mask, and the object it hits must carry the facility tag
  // itself.
  const auto hit = physics.Raycast(ray, kRayDistance);
  if (hit && hit->GetGameObject().CompareTag(kFacilityTag)) Tap_(hit->GetGameObject().GetTransform(), false);
}

void SelectPetTouch::Tap_(Engine::Transform& target, bool isPet) {
  // The stored pointer serves only as a marker here: null means the next tap is a first one.
  if (prevTouchTarget_ == nullptr) {
    prevTouchTarget_ = &target;
  } else {
    // The second tap's target is raised, whatever the first one hit.
    prevTouchTarget_ = nullptr;
    if (isPet) {
      onDoubleClickPet_.Invoke(target);
    } else {
      onDoubleClickFacility_.Invoke(target);
    }
  }
  // Scheduled after each tap, so a first tap does not wait for its partner without limit.
  eventInvoker_.Invoke(GameFramework::Timer::Action::Of<&SelectPetTouch::ForgetTap_>(this),
                       kDoubleClickResetTime);
}

ENGINE_DI_FACTORY(SelectPetTouch)

}  // namespace GameLogic::PetRoomSystem
