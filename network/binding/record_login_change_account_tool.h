#pragma once
// Tells the main scene whether an account was bound in the login scene.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameNetwork {

// Stand-in until its feature lands: records its calls.
class RecordLoginChangeAccountTool : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit RecordLoginChangeAccountTool(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("RecordLoginChangeAccountTool", std::move(recorder)) {}
  bool IsBoundAccount() {
    Record_("IsBoundAccount");
    return false;
  }
  void DestroyBindAccountRecorder() { Record_("DestroyBindAccountRecorder"); }
};
ENGINE_DI_FACTORY_DECL(RecordLoginChangeAccountTool)

}  // namespace GameNetwork
