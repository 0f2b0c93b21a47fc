#pragma once
// The pet room's parts of other owners as the room's procedure, builders and loading end call them.
// Stand-ins: each records its calls.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/call_recorder.h"

namespace GameLogic::PetRoomSystem {

// A part of the room made from its template. Stand-in: records its calls once it is given the call log.
class RecordingRoomPartView : public GameFramework::SceneObjectViewBase {
 public:
  void SetRecorder(std::shared_ptr<GameFramework::CallRecorder> recorder, std::string name) {
    recorder_ = std::move(recorder);
    name_ = std::move(name);
  }

 protected:
  void SetUpHook_() override { Record_("SetUp"); }
  void Record_(const std::string& operation) const {
    if (recorder_) recorder_->Record(name_ + "." + operation);
  }

 private:
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
  std::string name_;
};

}  // namespace GameLogic::PetRoomSystem
