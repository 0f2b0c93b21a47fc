#pragma once
// Polls an HTTP transport once a frame, early, so completions run on the main thread before the updates.
#include <memory>

#include "engine/core/runtime.h"
#include "engine/http/http_client.h"

namespace Engine {

// Returns the hook id (Runtime::RemoveFrameHook ends the polling).
inline int PollEachFrame(Runtime& runtime, std::shared_ptr<IHttpTransport> transport) {
  return runtime.AddFrameHook(FramePhase::EarlyUpdate, [transport] { transport->Poll(); });
}

}  // namespace Engine
