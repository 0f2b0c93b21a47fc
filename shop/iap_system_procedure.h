#pragma once
// The purchase procedure (never updated). Stand-in: records its calls.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/recording_procedure.h"

namespace GameLogic::IAPSystem {

class IAPSystemProcedure : public GameFramework::RecordingProcedure {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit IAPSystemProcedure(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingProcedure("IAPSystemProcedure", std::move(recorder), false) {}
};
ENGINE_DI_FACTORY_DECL(IAPSystemProcedure)

}  // namespace GameLogic::IAPSystem
