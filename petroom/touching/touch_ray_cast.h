#pragma once
// The room's touch ray: whether touching cats and objects is on.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::PetRoomSystem {

// Stand-in until touching cats lands: keeps and records its switch.
class TouchRayCast : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TouchRayCast(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TouchRayCast", std::move(recorder)) {}
  void EnableRayActive() {
    isActiveRayFunction_ = true;
    Record_("EnableRayActive");
  }
  void DisableRayActive() {
    isActiveRayFunction_ = false;
    Record_("DisableRayActive");
  }
  bool IsActiveRayFunction() const { return isActiveRayFunction_; }

 private:
  bool isActiveRayFunction_ = false;
};
ENGINE_DI_FACTORY_DECL(TouchRayCast)

}  // namespace GameLogic::PetRoomSystem
