#pragma once
// The room's touch ray with its switch and frames on the call log, for tests that watch when touch opens.
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "petroom/touching/touch_ray_cast.h"
#include "support/call_recorder.h"

namespace TestSupport {

class RecordingTouchRayCast : public GameLogic::PetRoomSystem::TouchRayCast {
 public:
  explicit RecordingTouchRayCast(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void EnableRayActive() override {
    recorder_->Record("TouchRayCast.EnableRayActive");
    TouchRayCast::EnableRayActive();
  }
  void DisableRayActive() override {
    recorder_->Record("TouchRayCast.DisableRayActive");
    TouchRayCast::DisableRayActive();
  }
  void OnUpdate() override {
    recorder_->Record("TouchRayCast.OnUpdate");
    TouchRayCast::OnUpdate();
  }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// The ray's object as the room places it, carrying the recording ray.
inline Engine::ObjectTemplate RecordingTouchRayCastTemplate(
    std::shared_ptr<TestSupport::CallRecorder> recorder) {
  return Engine::ObjectTemplate("TouchRayCast", [recorder](Engine::GameObject& root) {
    root.AddComponent<RecordingTouchRayCast>(recorder);
  });
}

}  // namespace TestSupport
