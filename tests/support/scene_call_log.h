#pragma once
// A call log for the recording fakes a test puts into a running scene: bound in the scene's container and
// emptied at each frame's end (after the components' late updates), so that a long run does not grow it.
#include <memory>

#include "engine/container/kernel.h"
#include "engine/core/runtime.h"
#include "framework/kernel/kernel_initializer.h"
#include "support/call_recorder.h"

namespace TestSupport {

// Binds a new log into the current scene's container; it lives as long as that container and the runtime.
inline std::shared_ptr<CallRecorder> BindSceneCallLog(Engine::Runtime& runtime) {
  auto log = std::make_shared<CallRecorder>();
  GameFramework::KernelInitializer::GetInstance().GetKernel()->Bind<CallRecorder>().ToConstant(log);
  runtime.AddFrameHook(Engine::FramePhase::LateUpdate, [log] { log->EndFrame(); });
  return log;
}

}  // namespace TestSupport
