#pragma once
// The main scene's login step of the loading sequence.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameNetwork {

// Stand-in until its feature lands: records its set-up.
class LoginPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LoginPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LoginPresenter", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
};
ENGINE_DI_FACTORY_DECL(LoginPresenter)

}  // namespace GameNetwork
