#pragma once
// How many areas the facility mode offers. Stand-in: it keeps the count and records its calls.
#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::FacilitySystem {

class FacilityUnlockHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit FacilityUnlockHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("FacilityUnlockHandler", std::move(recorder)) {}
  virtual void UnlockAreaAmount(int areaAmount);
  int GetUnlockAreaAmount() const { return unlockAreaAmount_; }

 private:
  int unlockAreaAmount_ = 0;
};
ENGINE_DI_FACTORY_DECL(FacilityUnlockHandler)

}  // namespace GameLogic::FacilitySystem
