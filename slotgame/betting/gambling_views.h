/*
 * Declares two screen views that sit behind the interfaces from gambling.h, so callers can work
 * with the interfaces alone. Both take their parts through SetParts, which the template functions
 * call while building the object, and both use those parts from set-up onwards.
 */
#pragma once
// The start button and the auto-play group on screen.
#include <functional>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "slotgame/betting/gambling.h"
#include "ui/tips/tip_views.h"

namespace GameFramework {
// Deriving from a class needs its full definition, so this declaration alone is not enough: one of
// the includes above has to supply it.
class ScreenViewBase;
}  // namespace GameFramework

namespace Engine {
class GameObject;
}
namespace GameUI {
// Used only through pointers in this header; the source file includes the full type.
class UIButtonView;
}

namespace GameLogic::LittlePirrinGame {

class GamblingStartView : public GameFramework::ScreenViewBase,
                          public IGamblingStartView,
                          public GameUI::SoundingView {
 public:
  void SetParts(GameUI::UIButtonView* startButton) { startButton_ = startButton; }
  Engine::Subscription RegisterOnClickGamblingStartButtonEvent(std::function<void()> action) override;
  void DisableButton() override;
  void EnableButton() override;
  // The qualified call matters: a plain Hide() would resolve to this override and recurse without
  // end. Show() is written the same way.
  void Hide() override { ScreenViewBase::Hide(); }
  void Show() override { ScreenViewBase::Show(); }
  void ClearButtonsAction() override;
  void PlayInputButtonSound() override;

 protected:
  void SetUpHook_() override;

 private:
  // Not owned: the view never deletes it. It stays null until SetParts is called.
  GameUI::UIButtonView* startButton_ = nullptr;
};
Engine::ObjectTemplate GamblingStartViewTemplate();

class AutoPlayView : public GameFramework::ScreenViewBase, public IAutoPlayView, public GameUI::SoundingView {
 public:
  void SetParts(Engine::GameObject* pressingAutoPlayImage, GameUI::UIButtonView* autoPlayButton,
                GameUI::UIButtonView* cancelAutoPlayButton) {
    pressingAutoPlayImage_ = pressingAutoPlayImage;
    autoPlayButton_ = autoPlayButton;
    cancelAutoPlayButton_ = cancelAutoPlayButton;
  }
  void SetStartAutoPlayButtons() override;
  void InitializeAutoPlayButton() override;
  Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickAutoPlayButtonEvent(std::function<void()> action) override;
  void CloseAllButtons() override;
  void ClearButtonsAction() override;
  void PlayOnClickButtonSound() override;
  void PlayStopAutoPlayButtonClickSound() override;

 protected:
  // Hides the cancel button and the pressing image.
  void SetUpHook_() override;

 private:
  // The one place the three looks are applied; autoPlay rules the auto-play button, running rules
  // both the cancel button and the pressing image.
  void SetLook_(bool autoPlay, bool running);

  Engine::GameObject* pressingAutoPlayImage_ = nullptr;
  GameUI::UIButtonView* autoPlayButton_ = nullptr;
  GameUI::UIButtonView* cancelAutoPlayButton_ = nullptr;
};
Engine::ObjectTemplate AutoPlayViewTemplate();

}  // namespace GameLogic::LittlePirrinGame
