/*
 * Feeds the camera's drag: with the screen untouched an axis name goes straight to the engine,
 * otherwise one finger's movement stands in for it.
 */
#include "apparel/photos/finger_control_value.h"

#include "engine/container/factory.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace GameLogic::ApparelSystem {

float FingerControlValue::GetInputValue(const std::string& axisName) const {
  const Engine::Input& input = runtime_->GetInput();
  if (input.TouchCount() == 0) return input.GetAxis(axisName);
  return GetTouchValue_(axisName);
}

float FingerControlValue::GetTouchValue_(const std::string& axisName) const {
  const Engine::Input& input = runtime_->GetInput();
  // Two or more fingers give 0 for whatever name is asked, before the name is checked.
  if (input.TouchCount() != 1) return 0.0f;
  if (axisName != "Mouse X" && axisName != "Mouse Y") {
    runtime_->GetConsole().LogError("Input <" + axisName + "> not recognized.");
    return 0.0f;
  }
  const Engine::Vector2 delta = input.GetTouch(0).deltaPosition;
  // With the default divisor of 10, a movement of 25 gives 2.5; a larger divisor makes the drag
  // slower.
  return axisName == "Mouse X" ? delta.x / touchSensitivityX_ : delta.y / touchSensitivityY_;
}

ENGINE_DI_FACTORY(FingerControlValue)

}  // namespace GameLogic::ApparelSystem
