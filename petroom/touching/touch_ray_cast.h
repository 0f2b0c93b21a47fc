#pragma once
// The room's touch ray: whether touching cats and objects is on.
#include <memory>

#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/call_recorder.h"

namespace GameLogic::PetRoomSystem {

// Stand-in until touching cats lands: keeps its switch and records it when given a recorder.
class TouchRayCast : public GameFramework::SceneObjectViewBase {
 public:
  explicit TouchRayCast(std::shared_ptr<GameFramework::CallRecorder> recorder = nullptr)
      : recorder_(std::move(recorder)) {}
  void EnableRayActive() {
    isActiveRayFunction_ = true;
    Record_("EnableRayActive");
  }
  void DisableRayActive() {
    isActiveRayFunction_ = false;
    Record_("DisableRayActive");
  }
  bool IsActiveRayFunction() const { return isActiveRayFunction_; }
  // The room's frame: nothing to cast yet.
  void OnUpdate() { Record_("OnUpdate"); }
  void SetRecorder(std::shared_ptr<GameFramework::CallRecorder> recorder) { recorder_ = std::move(recorder); }

 protected:
  void SetUpHook_() override { Record_("SetUp"); }

 private:
  void Record_(const char* call) {
    if (recorder_) recorder_->Record(std::string("TouchRayCast.") + call);
  }
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
  bool isActiveRayFunction_ = false;
};

// The ray's object as the room's cat module places it.
Engine::ObjectTemplate TouchRayCastTemplate();

}  // namespace GameLogic::PetRoomSystem
