#pragma once
// Freezes and resumes game time (the engine's time scale); the last call wins.
#include <memory>

#include "engine/container/deps.h"
#include "framework/kernel/scene_module.h"

namespace Engine {
class Runtime;
}

namespace GameFramework {

class ITimeScaleConsole {
 public:
  virtual ~ITimeScaleConsole() = default;
  // Time scale 0: scaled frame time stops.
  virtual void StopTime() = 0;
  // Time scale 1.
  virtual void StartTime() = 0;
};

class TimeScaleConsole : public ITimeScaleConsole {
 public:
  using Inject = Engine::DI::Deps<Engine::Runtime>;
  explicit TimeScaleConsole(std::shared_ptr<Engine::Runtime> runtime) : runtime_(std::move(runtime)) {}
  void StopTime() override;
  void StartTime() override;

 private:
  std::shared_ptr<Engine::Runtime> runtime_;
};
ENGINE_DI_FACTORY_DECL(TimeScaleConsole)

class TimeScaleModule : public SceneModule {
 public:
  void Load() override;
};

}  // namespace GameFramework
