#pragma once
// The camera that follows the selected cat.
#include <memory>
#include <string>

#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/call_recorder.h"

namespace GameUI {

// Stand-in until the pet camera lands: keeps its control switch and records it when given a recorder.
class PetCamera : public GameFramework::SceneObjectViewBase {
 public:
  explicit PetCamera(std::shared_ptr<GameFramework::CallRecorder> recorder = nullptr)
      : recorder_(std::move(recorder)) {}
  void SetRecorder(std::shared_ptr<GameFramework::CallRecorder> recorder) { recorder_ = std::move(recorder); }
  void EnablePlayerControl() { Record_("EnablePlayerControl"); }
  void DisablePlayerControl() { Record_("DisablePlayerControl"); }

 protected:
  void SetUpHook_() override {}

 private:
  void Record_(const char* call) {
    if (recorder_) recorder_->Record(std::string("PetCamera.") + call);
  }
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
};
Engine::ObjectTemplate PetCameraTemplate();

}  // namespace GameUI
