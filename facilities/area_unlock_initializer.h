#pragma once
// Unlocks the first areas of the room.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::FacilitySystem {

class IAreaUnLockInitializer {
 public:
  virtual ~IAreaUnLockInitializer() = default;
  // Opens the first `unlockProgress` areas of the room.
  virtual void InitArea(int unlockProgress) = 0;
};

// Stand-in: records what it was asked.
class AreaUnLockInitializer : public IAreaUnLockInitializer, public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AreaUnLockInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AreaUnLockInitializer", std::move(recorder)) {}
  void InitArea(int unlockProgress) override { Record_("InitArea(" + std::to_string(unlockProgress) + ")"); }
};
ENGINE_DI_FACTORY_DECL(AreaUnLockInitializer)

}  // namespace GameLogic::FacilitySystem
