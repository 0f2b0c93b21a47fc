#pragma once
// The cat strip's rolling.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::PetSlotSystem {

// Stand-in until the strip's paging lands: records its calls.
class RollingPetPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit RollingPetPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("RollingPetPresenter", std::move(recorder)) {}
  void LockRolling() { Record_("LockRolling"); }
  void UnlockRolling() { Record_("UnlockRolling"); }
};
ENGINE_DI_FACTORY_DECL(RollingPetPresenter)

}  // namespace GameLogic::PetSlotSystem
