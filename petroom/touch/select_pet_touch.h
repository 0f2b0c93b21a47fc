/*
 * Declares the part that tells a double tap on a cat from one on a facility and reports each
 * through its own event. Listeners register for either event and receive the tapped object's
 * transform by reference. The Raise methods invoke the same two listener fields directly, so other
 * code can start the same reaction without a finger on the screen.
 */
#pragma once
// The room's double tap: two releases of one finger within half a second on a cat or a facility.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/subscription.h"
#include "petroom/touch/double_click_detector.h"

namespace GameFramework::Timer {
class EventInvoker;
}  // namespace GameFramework::Timer

namespace Engine {
class Transform;
}

namespace GameUI {
class PetRoomCamera;
}

namespace GameLogic::PetRoomSystem {

class SelectPetTouch {
 public:
  static constexpr float kRayDistance = 1000;
  static constexpr float kDoubleClickResetTime = 0.5f;
  static constexpr const char* kFacilityTag = "Facility";

  using Inject = Engine::DI::Deps<GameUI::PetRoomCamera>;
  explicit SelectPetTouch(std::shared_ptr<GameUI::PetRoomCamera> camera);
  SelectPetTouch(const SelectPetTouch&) = delete;
  SelectPetTouch& operator=(const SelectPetTouch&) = delete;

  // The subscription goes straight to the caller and no copy is kept here, so looking after it is
  // the caller's job.
  Engine::Subscription RegisterOnDoubleClickPetEvent(std::function<void(Engine::Transform&)> action) {
    return onDoubleClickPet_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnDoubleClickFacilityEvent(std::function<void(Engine::Transform&)> action) {
    return onDoubleClickFacility_.Register(std::move(action));
  }
  // Every frame, from the camera that owns it.
  void OnUpdate(float deltaTime);
  // Raise the events as a double tap does.
  void RaiseDoubleClickPet(Engine::Transform& pet) { onDoubleClickPet_.Invoke(pet); }
  // Bypasses the tap detection: the remembered target and the detector keep their state.
  void RaiseDoubleClickFacility(Engine::Transform& facility) { onDoubleClickFacility_.Invoke(facility); }

 private:
  void CheckReleasedPosition_(Engine::Vector3 screenPosition);
  void Tap_(Engine::Transform& target, bool isPet);
  // Clears the remembered target alone; the detector is not reset here.
  void ForgetTap_() { prevTouchTarget_ = nullptr; }

  std::shared_ptr<GameUI::PetRoomCamera> camera_;
  DoubleClickDetector doubleClickDetector_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  int layerMask_ = 0;
  Engine::SingleListener<Engine::Transform&> onDoubleClickPet_;
  Engine::SingleListener<Engine::Transform&> onDoubleClickFacility_;
  Engine::Transform* prevTouchTarget_ = nullptr;
};
ENGINE_DI_FACTORY_DECL(SelectPetTouch)

}  // namespace GameLogic::PetRoomSystem
