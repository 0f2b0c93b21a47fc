#pragma once
// The cat camera's drag input: the engine's mouse axes without a touch, a single finger's movement with one.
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
  // No touch: the engine's axis of that name; touches: the touch value.
  float GetInputValue(const std::string& axisName) const;
  // The divisors of the finger's movement.
  void SetTouchSensitivityX(float sensitivity) { touchSensitivityX_ = sensitivity; }
  void SetTouchSensitivityY(float sensitivity) { touchSensitivityY_ = sensitivity; }

 private:
  // 0 unless exactly one finger touches: its movement since the last frame over the sensitivity for
  // "Mouse X" and "Mouse Y"; another name logs an error and gives 0.
  float GetTouchValue_(const std::string& axisName) const;

  std::shared_ptr<Engine::Runtime> runtime_;
  float touchSensitivityX_ = 10.0f;
  float touchSensitivityY_ = 10.0f;
};
ENGINE_DI_FACTORY_DECL(FingerControlValue)

}  // namespace GameLogic::ApparelSystem
