#pragma once
// The shop's parts of the main scene's loading end. Stand-ins: each records its calls.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::IAPSystem {

class PlayerItemCountInitializer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PlayerItemCountInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PlayerItemCountInitializer", std::move(recorder)) {}
  virtual void InitializePlayerItemCount() { Record_("InitializePlayerItemCount"); }
};
ENGINE_DI_FACTORY_DECL(PlayerItemCountInitializer)

}  // namespace GameLogic::IAPSystem
