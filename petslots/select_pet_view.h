#pragma once
// The selected cat's panel above the strip: level, intimacy bar, name and its slide animations.
#include <string>

#include "engine/core/object_template.h"
#include "ui/tips/tip_views.h"

namespace GameFramework {
class ScreenViewBase;
}  // namespace GameFramework

namespace Engine {
class Animator;
class RectTransform;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Text;
}

namespace GameLogic::PetSlotSystem {

class ISelectPetView {
 public:
  virtual ~ISelectPetView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void PlayDownAnim() = 0;
  // Shown as "Lv.{level}".
  virtual void SetLevel(int level) = 0;
  virtual void SetPetName(const std::string& name) = 0;
  virtual void StayDownAnimation() = 0;
  // The intimacy bar's horizontal scale, 0 .. 1.
  virtual void SetLevelProgress(float percent) = 0;
  virtual void PlayUpAnim() = 0;
  // Where the activity menu hangs.
  virtual Engine::Transform& GetAnchorTransform() = 0;
  virtual void PlayClickPetButtonSound() = 0;
};

class SelectPetView : public GameFramework::ScreenViewBase,
                      public ISelectPetView,
                      public GameUI::SoundingView {
 public:
  struct Parts {
    Engine::UI::Text* levelTxt = nullptr;
    Engine::UI::Text* petName = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::RectTransform* expBar = nullptr;
    Engine::Transform* activityParentTransform = nullptr;
  };
  void SetParts(const Parts& parts);

  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void PlayDownAnim() override;
  void SetLevel(int level) override;
  void SetPetName(const std::string& name) override;
  void StayDownAnimation() override;
  void SetLevelProgress(float percent) override;
  void PlayUpAnim() override;
  Engine::Transform& GetAnchorTransform() override { return *activityParentTransform_; }
  void PlayClickPetButtonSound() override;

 protected:
  // Checks its rectangle, level text, animator, bar and anchor.
  void SetUpHook_() override;

 private:
  Engine::UI::Text* levelTxt_ = nullptr;
  Engine::UI::Text* petName_ = nullptr;
  Engine::Animator* animator_ = nullptr;
  Engine::RectTransform* expBar_ = nullptr;
  Engine::Transform* activityParentTransform_ = nullptr;
};

}  // namespace GameLogic::PetSlotSystem
