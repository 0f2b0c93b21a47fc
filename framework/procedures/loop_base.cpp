#include "framework/procedures/loop_base.h"

namespace GameFramework {

void LoopBase::SetUp() {
  SetUpHook_();
  setup_ = true;
}

void LoopBase::OnUpdate(float deltaTime) {
  if (setup_) UpdateHook_(deltaTime);
}

}  // namespace GameFramework
