#pragma once
// A stand-in procedure: records "<Name>.SetUp" and "<Name>.OnUpdate(<dt>)".
#include <fmt/format.h>

#include <memory>
#include <string>

#include "framework/call_recorder.h"
#include "framework/procedures/loop_base.h"

namespace GameFramework {

class RecordingProcedure : public LoopBase {
 public:
  RecordingProcedure(std::string name, std::shared_ptr<CallRecorder> recorder, bool updates = true)
      : name_(std::move(name)), recorder_(std::move(recorder)), updates_(updates) {}

 protected:
  void SetUpHook_() override { recorder_->Record(name_ + ".SetUp"); }
  void UpdateHook_(float deltaTime) override {
    if (updates_) recorder_->Record(fmt::format("{}.OnUpdate({})", name_, deltaTime));
  }

 private:
  std::string name_;
  std::shared_ptr<CallRecorder> recorder_;
  bool updates_;
};

}  // namespace GameFramework
