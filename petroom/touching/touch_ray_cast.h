#pragma once
// The room's touch ray: a press of the mouse or of one finger, cast from the room camera, touches the cat
// whose touch collider it hits.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace GameFramework {
class CallRecorder;
}  // namespace GameFramework

namespace GameUI {
class PetRoomCamera;
}

namespace GameLogic::PetRoomSystem {

class TouchRayCast : public GameFramework::SceneObjectViewBase {
 public:
  static constexpr float kRayDistance = 100;

  // A recorder, when given, records the switch and the frames (the room's tests watch them).
  explicit TouchRayCast(std::shared_ptr<GameFramework::CallRecorder> recorder = nullptr)
      : recorder_(std::move(recorder)) {}
  void EnableRayActive();
  void DisableRayActive();
  bool IsActiveRayFunction() const { return isActiveRayFunction_; }
  // Every frame, from the room's procedure.
  void OnUpdate();
  void SetRecorder(std::shared_ptr<GameFramework::CallRecorder> recorder) { recorder_ = std::move(recorder); }

 protected:
  void SetUpHook_() override;

 private:
  void CheckPosition_(Engine::Vector3 screenPosition);
  void Record_(const char* call);

  std::shared_ptr<GameFramework::CallRecorder> recorder_;
  bool isActiveRayFunction_ = false;

 public:
  std::shared_ptr<GameUI::PetRoomCamera> camera_;
  // Declared after the member it names.
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&TouchRayCast::camera_>>;
};

// The ray's object as the room's cat module places it.
Engine::ObjectTemplate TouchRayCastTemplate();

}  // namespace GameLogic::PetRoomSystem
