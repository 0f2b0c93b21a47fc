#pragma once
// The selected cat's activity menu: select game, apparel room, switch cat and the free-camera exit.
#include <functional>

#include "engine/animation/animator.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "ui/tips/tip_views.h"

namespace GameFramework {
class ScreenViewBase;
}  // namespace GameFramework

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::PetRoomSystem {

class IActivityMenuView {
 public:
  virtual ~IActivityMenuView() = default;
  using Action = std::function<void()>;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Each sets its button's single click handler.
  virtual Engine::Subscription RegisterOnClickSelectGameButtonEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickExitActivityMenuButtonEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickEnterApparelRoomButtonEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickSwitchPetButtonEvent(Action action) = 0;
  virtual void SetParent(Engine::Transform& parent) = 0;
  // The length of the menu's closing clip, in seconds.
  virtual float GetDownAnimationDurationTime() const = 0;
  virtual void CloseNewApparelHint() = 0;
  virtual void OpenNewApparelHint() = 0;
  virtual void PlayClickButtonSound() = 0;
  virtual void PlayExitButtonSound() = 0;
  virtual void EnableAllButtonAction() = 0;
  virtual void DisableAllButtonAction() = 0;
};

// What the editor sets on the menu.
struct ActivityMenuSettings {
  Engine::AnimationClipInfo downAnimationClip{"ActivityMenuDown", 0.5f};
};

class ActivityMenuView : public GameFramework::ScreenViewBase,
                         public IActivityMenuView,
                         public GameUI::SoundingView {
 public:
  struct Parts {
    GameUI::UIButtonView* interactButton = nullptr;
    GameUI::UIButtonView* enterApparelRoomButton = nullptr;
    GameUI::UIButtonView* exitActivityMenuButton = nullptr;
    GameUI::UIButtonView* switchPetButton = nullptr;
    Engine::GameObject* newApparelHint = nullptr;
  };
  void SetParts(const Parts& parts, const ActivityMenuSettings& settings);

  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  Engine::Subscription RegisterOnClickSelectGameButtonEvent(Action action) override;
  Engine::Subscription RegisterOnClickExitActivityMenuButtonEvent(Action action) override;
  Engine::Subscription RegisterOnClickEnterApparelRoomButtonEvent(Action action) override;
  Engine::Subscription RegisterOnClickSwitchPetButtonEvent(Action action) override;
  void SetParent(Engine::Transform& parent) override;
  float GetDownAnimationDurationTime() const override { return downAnimationClip_.length; }
  void CloseNewApparelHint() override;
  void OpenNewApparelHint() override;
  void PlayClickButtonSound() override;
  void PlayExitButtonSound() override;
  void EnableAllButtonAction() override;
  void DisableAllButtonAction() override;

 protected:
  // Checks its parts, sets the four buttons up and hides itself.
  void SetUpHook_() override;

 private:
  GameUI::UIButtonView* interactButton = nullptr;  // the select-game button
  GameUI::UIButtonView* enterApparelRoomButton_ = nullptr;
  GameUI::UIButtonView* exitActivityMenuButton_ = nullptr;
  GameUI::UIButtonView* switchPetButton_ = nullptr;
  Engine::AnimationClipInfo downAnimationClip_;
  Engine::GameObject* newApparelHint_ = nullptr;
};
// "ActivityMenuView" with its four buttons and the new-apparel mark, named after their fields.
Engine::ObjectTemplate ActivityMenuViewTemplate(const ActivityMenuSettings& settings = {});

}  // namespace GameLogic::PetRoomSystem
