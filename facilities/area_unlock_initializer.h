#pragma once
// Unlocks the first areas of the room.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "facilities/areas/unlock_area_content.h"
#include "framework/call_recorder.h"

namespace GameLogic::FacilitySystem {

class IAreaUnLockInitializer {
 public:
  virtual ~IAreaUnLockInitializer() = default;
  // Opens the first `unlockProgress` areas of the room.
  virtual void InitArea(int unlockProgress) = 0;
};

// Stand-in: records what it was asked and counts the areas as unlocked (the areas' boxes and the cats' move
// range come with the room's areas).
class AreaUnLockInitializer : public IAreaUnLockInitializer, public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder, UnlockAreaContent>;
  AreaUnLockInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder,
                        std::shared_ptr<UnlockAreaContent> unlockAreaContent)
      : RecordingService("AreaUnLockInitializer", std::move(recorder)),
        unlockAreaContent_(std::move(unlockAreaContent)) {}
  void InitArea(int unlockProgress) override {
    Record_("InitArea(" + std::to_string(unlockProgress) + ")");
    for (int step = 0; step < unlockProgress; ++step) unlockAreaContent_->UnLockNext();
  }

 private:
  std::shared_ptr<UnlockAreaContent> unlockAreaContent_;
};
ENGINE_DI_FACTORY_DECL(AreaUnLockInitializer)

}  // namespace GameLogic::FacilitySystem
