#pragma once
// The select-game panel: each game's ratio with its arrows, its lock and its enter button, and the exit.
#include <functional>
#include <string>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "ui/tips/tip_views.h"

namespace GameFramework {
class ScreenViewBase;
}  // namespace GameFramework

namespace Engine {
class GameObject;
namespace UI {
class Text;
}
}  // namespace Engine
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::PetSlotSystem {

class ISelectGameView {
 public:
  using Action = std::function<void()>;
  virtual ~ISelectGameView() = default;
  // Each sets its button's single click handler.
  virtual Engine::Subscription RegisterOnClickLittlePirrinGameButtonEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickPinBallGameButtonEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickExitButtonEvent(Action action) = 0;
  // The ratio as its default decimal text.
  virtual void SetPingBallScoreRatio(float ratio) = 0;
  virtual void SetLittlePirrinScoreRatio(float ratio) = 0;
  virtual Engine::Subscription RegisterOnClickPingBallLeftButtonEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickPingBallRightButtonEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickLittlePirrinLeftButtonEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickLittlePirrinRightButtonEvent(Action action) = 0;
  virtual void PlayShowSound() = 0;
  virtual void PlayNoSound() = 0;
  virtual void PlayBetSound() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Unlocking takes clicks again and hides the lock block; locking ignores clicks and shows it.
  virtual void UnlockPingBallEnterButton() = 0;
  virtual void LockPingBallEnterButton() = 0;
  virtual void ShowPingBallUnlockConditionText(const std::string& text) = 0;
  virtual void UnlockLittlePirrinEnterButton() = 0;
  virtual void LockLittlePirrinEnterButton() = 0;
  virtual void ShowLittlePirrinUnlockConditionText(const std::string& text) = 0;
};

class SelectGameView : public GameFramework::ScreenViewBase,
                       public ISelectGameView,
                       public GameUI::SoundingView {
 public:
  // One game's ratio, arrows, lock block and condition text.
  struct GameParts {
    Engine::UI::Text* ratioText = nullptr;
    GameUI::UIButtonView* leftButton = nullptr;
    GameUI::UIButtonView* rightButton = nullptr;
    Engine::GameObject* lockBlock = nullptr;
    Engine::UI::Text* unLockConditionText = nullptr;
  };
  struct Parts {
    GameUI::UIButtonView* enterLittlePirrinGameButton = nullptr;
    GameUI::UIButtonView* enterPinBallGameButton = nullptr;
    GameUI::UIButtonView* exitButton = nullptr;
    GameParts pingBall;
    GameParts littlePirrin;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }

  Engine::Subscription RegisterOnClickLittlePirrinGameButtonEvent(Action action) override;
  Engine::Subscription RegisterOnClickPinBallGameButtonEvent(Action action) override;
  Engine::Subscription RegisterOnClickExitButtonEvent(Action action) override;
  void SetPingBallScoreRatio(float ratio) override;
  void SetLittlePirrinScoreRatio(float ratio) override;
  Engine::Subscription RegisterOnClickPingBallLeftButtonEvent(Action action) override;
  Engine::Subscription RegisterOnClickPingBallRightButtonEvent(Action action) override;
  Engine::Subscription RegisterOnClickLittlePirrinLeftButtonEvent(Action action) override;
  Engine::Subscription RegisterOnClickLittlePirrinRightButtonEvent(Action action) override;
  void PlayShowSound() override;
  void PlayNoSound() override;
  void PlayBetSound() override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void UnlockPingBallEnterButton() override;
  void LockPingBallEnterButton() override;
  void ShowPingBallUnlockConditionText(const std::string& text) override;
  void UnlockLittlePirrinEnterButton() override;
  void LockLittlePirrinEnterButton() override;
  void ShowLittlePirrinUnlockConditionText(const std::string& text) override;

 protected:
  // Checks its parts, sets the buttons up and hides itself.
  void SetUpHook_() override;

 private:
  Parts parts_;
};
// "SelectGameView" with its buttons, texts and lock blocks, named after their fields.
Engine::ObjectTemplate SelectGameViewTemplate();

}  // namespace GameLogic::PetSlotSystem
