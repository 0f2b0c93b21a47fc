#pragma once
// The room's touch ray: a press of the mouse or of one finger, cast from the room camera, touches the cat
// whose touch collider it hits.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace GameUI {
class PetRoomCamera;
}

namespace GameLogic::PetRoomSystem {

class TouchRayCast : public GameFramework::SceneObjectViewBase {
 public:
  static constexpr float kRayDistance = 100;

  // Virtual, so that another feature's test puts its own fake in place.
  virtual void EnableRayActive();
  virtual void DisableRayActive();
  bool IsActiveRayFunction() const { return isActiveRayFunction_; }
  // Every frame, from the room's procedure.
  virtual void OnUpdate();

 protected:
  void SetUpHook_() override;

 private:
  void CheckPosition_(Engine::Vector3 screenPosition);

  bool isActiveRayFunction_ = false;

 public:
  std::shared_ptr<GameUI::PetRoomCamera> camera_;
  // Declared after the member it names.
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&TouchRayCast::camera_>>;
};

// The ray's object as the room's cat module places it.
Engine::ObjectTemplate TouchRayCastTemplate();

}  // namespace GameLogic::PetRoomSystem
