#pragma once
// The rewarded-ad procedure. Stand-in: records its calls, and ticks the shared number count-up, which panels
// outside the ads feature play.
#include <memory>

#include "ads/addition_number_effect_handler.h"
#include "engine/container/deps.h"
#include "framework/procedures/recording_procedure.h"

namespace GameLogic::AdsSystem {

class AdsSystemProcedure : public GameFramework::RecordingProcedure {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder, AdditionNumberEffectHandler>;
  AdsSystemProcedure(std::shared_ptr<GameFramework::CallRecorder> recorder,
                     std::shared_ptr<AdditionNumberEffectHandler> additionNumberEffectHandler)
      : RecordingProcedure("AdsSystemProcedure", std::move(recorder)),
        additionNumberEffectHandler_(std::move(additionNumberEffectHandler)) {}

 protected:
  void UpdateHook_(float deltaTime) override {
    RecordingProcedure::UpdateHook_(deltaTime);
    additionNumberEffectHandler_->OnUpdate(deltaTime);
  }

 private:
  std::shared_ptr<AdditionNumberEffectHandler> additionNumberEffectHandler_;
};
ENGINE_DI_FACTORY_DECL(AdsSystemProcedure)

}  // namespace GameLogic::AdsSystem
