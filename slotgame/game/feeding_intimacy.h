#pragma once
// The slot game's intimacy of a feeding as the feeding calls it, until the slot game's procedure lands:
// records its calls.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::LittlePirrinGame {

class IncreaseIntimacyHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit IncreaseIntimacyHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("IncreaseIntimacyHandler", std::move(recorder)) {}
  // A feeding begins.
  void Init() { Record_("Init"); }
  void IncreaseIntimacyOf(int amount) { Record_(fmt::format("IncreaseIntimacyOf({})", amount)); }
};
ENGINE_DI_FACTORY_DECL(IncreaseIntimacyHandler)

}  // namespace GameLogic::LittlePirrinGame
