#pragma once
// The cat strip's rolling.
#include <memory>
#include <string>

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
  // The stand-in shows page 0: slots 0 .. 4.
  bool IsMoveSamePage(int slot) const {
    Record_("IsMoveSamePage(" + std::to_string(slot) + ")");
    return slot / 5 == 0;
  }
  void PerformanceRollingPageAnimation(int slot) {
    Record_("PerformanceRollingPageAnimation(" + std::to_string(slot) + ")");
  }
  void SetRollingPage(int slot) { Record_("SetRollingPage(" + std::to_string(slot) + ")"); }
};
ENGINE_DI_FACTORY_DECL(RollingPetPresenter)

}  // namespace GameLogic::PetSlotSystem
