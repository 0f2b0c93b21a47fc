#pragma once
// A developer scene's controller of the treasure-box number display: key A shows 10, 20 and 30 one after
// another, writing "first", "second" and "third" to the console as each is shown; key R resets the display.
#include "engine/core/component.h"

namespace GameLogic::RewardSystem {
class TreasureBoxPanelNumberAnimator;
}

namespace GameLogic::FacilitySystem {

class TestSceneController : public Engine::Component {
 public:
  // Editor data.
  void SetAnimator(RewardSystem::TreasureBoxPanelNumberAnimator* animator) { animator_ = animator; }

 protected:
  void Start() override;
  // The display runs on the frame time; then the keys of the frame.
  void Update() override;

 private:
  RewardSystem::TreasureBoxPanelNumberAnimator* animator_ = nullptr;
};

}  // namespace GameLogic::FacilitySystem
