#pragma once
// The level bar of the cat level-up panel: its fill, the "Lv" text, the intimacy over the level's need, and
// the shine played when the bar fills.
#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "petroom/progress/progress_bars.h"

namespace Engine {
class Animator;
namespace UI {
class Text;
}
}  // namespace Engine
namespace GameFramework::Animators {
class ObjectRotater;
}

namespace GameLogic::RewardSystem {

class PetLevelProgressBarView : public GameFramework::SceneObjectViewBase,
                                public PetRoomSystem::IProgressBarView {
 public:
  struct Parts {
    PetRoomSystem::SimpleProgressBarView* progressBarView = nullptr;
    Engine::UI::Text* currentLevel = nullptr;
    Engine::UI::Text* currentIntimacyAmount = nullptr;
    Engine::Animator* animator = nullptr;
    GameFramework::Animators::ObjectRotater* shinningRotateHandler = nullptr;
  };
  // Set by the template.
  void SetParts(const Parts& parts) { parts_ = parts; }

  void SetProgressBarLength(int maxUILength) override;
  void SetPercentageOfLevelBar(float percent) override;
  // "Lv" followed by the level.
  void SetCurrentLevel(int level);
  // The amount over the level's need.
  void SetCurrentIntimacyAmount(int amount);
  // Only the need shown after the slash.
  void SetMaxAmountTxt(int amount) { upgrade_ = amount; }
  void PlayShinningAnimation();
  void CloseShinningRotateAnim();

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
  int upgrade_ = 0;
};

// "PetLevelProgressBarView" with "progressBarView_" (a bar "bar_"), "currentLevel_",
// "currentIntimacyAmount_", an animator of the state "Show" and the rotating "shinning_".
Engine::ObjectTemplate PetLevelProgressBarViewTemplate();

}  // namespace GameLogic::RewardSystem
