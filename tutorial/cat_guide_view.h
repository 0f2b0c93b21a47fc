#pragma once
// The cat guide's speech box on the screen canvas: placed at the top, centre or bottom, with the hint text,
// flashing or appearing through its animator.
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace Engine::UI {
class Text;
}

namespace GameLogic::TutorialSystem {

enum class VerticalBlockPosition { Top = 0, Center = 1, Bottom = 2 };

class CatGuideView : public GameFramework::ScreenViewBase {
 public:
  // Editor-set: the text, the gain animation's clip and the animator; the three places.
  struct Parts {
    Engine::UI::Text* getNewPetText = nullptr;
    Engine::AnimationClipInfo gainAnimationClip{"Gain", 0};
    Engine::Animator* animatorPlayer = nullptr;
    Engine::Vector3 bottomPosition{0, -500, 0};
    Engine::Vector3 centerPosition{0, 0, 0};
    Engine::Vector3 topPosition{0, 500, 0};
  };
  void SetParts(const Parts& parts) { parts_ = parts; }

  void SetVerticalPosition(VerticalBlockPosition position, float verticalOffset);
  // Real line breaks and the two characters "\n" both show as line breaks.
  void SetNewPetHintText(const std::string& newPetHint);
  float GetGainAnimationDuration() const { return parts_.gainAnimationClip.length; }
  void Flash();
  void Appear();

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
};

// "CatGuideView": the box with its text and animator.
Engine::ObjectTemplate CatGuideViewTemplate();

}  // namespace GameLogic::TutorialSystem
