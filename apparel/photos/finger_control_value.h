#pragma once
// The cat camera's finger axis reader. A stand-in: the engine's axis of that name.
#include <memory>
#include <string>

#include "engine/container/deps.h"

namespace Engine {
class Runtime;
}

namespace GameLogic::ApparelSystem {

class FingerControlValue {
 public:
  using Inject = Engine::DI::Deps<Engine::Runtime>;
  explicit FingerControlValue(std::shared_ptr<Engine::Runtime> runtime) : runtime_(std::move(runtime)) {}
  float GetInputValue(const std::string& axisName) const;

 private:
  std::shared_ptr<Engine::Runtime> runtime_;
};
ENGINE_DI_FACTORY_DECL(FingerControlValue)

}  // namespace GameLogic::ApparelSystem
