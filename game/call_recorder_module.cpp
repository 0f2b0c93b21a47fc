/*
 * Creates one recorder, shares it through the kernel, and ends its frame in LateUpdate once Load
 * has run.
 */
#include "game/call_recorder_module.h"

#include "framework/call_recorder.h"

namespace CatGame {

void CallRecorderModule::Load() {
  recorder_ = std::make_shared<GameFramework::CallRecorder>();
  kernel_->Bind<GameFramework::CallRecorder>().ToConstant(recorder_);
}

void CallRecorderModule::LateUpdate() {
  if (recorder_) recorder_->EndFrame();
}

}  // namespace CatGame
