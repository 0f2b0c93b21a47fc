#include "apparel/photos/finger_control_value.h"

#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace GameLogic::ApparelSystem {

float FingerControlValue::GetInputValue(const std::string& axisName) const {
  return runtime_->GetInput().GetAxis(axisName);
}

ENGINE_DI_FACTORY(FingerControlValue)

}  // namespace GameLogic::ApparelSystem
