#pragma once
// The rewarded-ad procedure; a placeholder that records its calls until the feature replaces it.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/recording_procedure.h"

namespace GameLogic::AdsSystem {

class AdsSystemProcedure : public GameFramework::RecordingProcedure {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AdsSystemProcedure(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingProcedure("AdsSystemProcedure", std::move(recorder)) {}
};
ENGINE_DI_FACTORY_DECL(AdsSystemProcedure)

}  // namespace GameLogic::AdsSystem
