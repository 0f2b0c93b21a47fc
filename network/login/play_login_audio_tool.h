#pragma once
// Plays the login scene's sounds; the main scene destroys its sound objects once loaded.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameNetwork {

// Stand-in until its feature lands: records its calls.
class PlayLoginAudioTool : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PlayLoginAudioTool(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PlayLoginAudioTool", std::move(recorder)) {}
  void DestroyToolOnLoadGameSceneCompleted() { Record_("DestroyToolOnLoadGameSceneCompleted"); }
};
ENGINE_DI_FACTORY_DECL(PlayLoginAudioTool)

}  // namespace GameNetwork
