#pragma once
// The player's controls of the pin-ball game: the shoot button, the auto-shoot toggle and the space key, and
// the frame around the table with the leave and manual buttons and the ratio.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"

namespace Engine {
class Animator;
class GameObject;
class Runtime;
}  // namespace Engine
namespace Engine::UI {
class Text;
}
namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameFramework::Numbers {
class UINumber;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::PinBall {

class PlayerControlView : public GameFramework::ScreenViewBase {
 public:
  struct Parts {
    GameUI::UIButtonView* shootButton_ = nullptr;
    GameUI::UIButtonView* autoShootButton_ = nullptr;
    GameUI::UIButtonView* cancelAutoShootButton_ = nullptr;
    Engine::GameObject* pressedAutoShootButton_ = nullptr;
    Engine::UI::Text* autoShootText_ = nullptr;
    Engine::Animator* shootButtonAnimator_ = nullptr;
  };
  void SetParts(Parts parts) { parts_ = parts; }

  // What the three screen buttons call.
  void TriggerShootButton();
  void TriggerAutoShootButton();
  void TriggerCancelAutoShootButton();
  // The label and which buttons show follow the flag.
  void EnableAutoShoot(bool enable);
  void Initialize() { EnableAutoShoot(false); }
  void PlayShootButtonAnim();
  void StopShootButtonAnim();
  Engine::Subscription RegisterOnPressShootButtonEvent(std::function<void()> action) {
    return onPressShootButton_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnPressAutoShootButtonEvent(std::function<void(bool)> action) {
    return onPressAutoShootButton_.Register(std::move(action));
  }

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
  Engine::SingleListener<> onPressShootButton_;
  Engine::SingleListener<bool> onPressAutoShootButton_;
  Engine::Subscription shootClicked_;
  Engine::Subscription autoClicked_;
  Engine::Subscription cancelClicked_;
};
// "PlayerControlView" with "shootButton_", "autoShootButton_", "pressedAutoShootButton_",
// "cancelAutoShootButton_" and the label "autoShootText_".
Engine::ObjectTemplate PlayerControlViewTemplate();

class FrameView : public GameFramework::ScreenViewBase {
 public:
  struct Parts {
    GameUI::UIButtonView* leaveButton_ = nullptr;
    GameUI::UIButtonView* manualButton_ = nullptr;
    Engine::UI::Text* ratioText_ = nullptr;
    GameFramework::Numbers::UINumber* ballPriceNumber_ = nullptr;
  };
  void SetParts(Parts parts) { parts_ = parts; }

  // The leave listener runs only while leaving is enabled; the manual's whatever the flags.
  void TriggerLeaveGame();
  void TriggerManualButton();
  void EnableLeave(bool enable) { enableLeave_ = enable; }
  bool IsLeaveEnabled() const { return enableLeave_; }
  // The ratio in its plain text form, its integer part as the ball price.
  void SetRatio(float ratio);
  Engine::Subscription RegisterOnPressLeaveGameEvent(std::function<void()> action) {
    return onPressLeaveGame_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnPressManualEvent(std::function<void()> action) {
    return onPressManual_.Register(std::move(action));
  }

 protected:
  // Hides the frame; the player control shows it.
  void SetUpHook_() override;

 private:
  Parts parts_;
  bool enableLeave_ = false;
  Engine::SingleListener<> onPressLeaveGame_;
  Engine::SingleListener<> onPressManual_;
  Engine::Subscription leaveClicked_;
  Engine::Subscription manualClicked_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;

 public:
  // Declared after the member it names.
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&FrameView::gameSoundPlayer_>>;
};
// "FrameView" with "leaveButton_", "manualButton_", "ratioText_" and the seven-digit "ballPriceNumber_".
Engine::ObjectTemplate FrameViewTemplate();

class PlayerControlPresenter {
 public:
  using Inject = Engine::DI::Deps<PlayerControlView, FrameView, Engine::Runtime>;
  PlayerControlPresenter(std::shared_ptr<PlayerControlView> view, std::shared_ptr<FrameView> frameView,
                         std::shared_ptr<Engine::Runtime> runtime);
  void SetUp();
  // Auto shoot off, the frame shown.
  void Initialize();
  // The space key and auto shoot press the shoot button.
  void OnUpdate(float deltaTime);
  // The shoot flag and the frame's leave flag together.
  void EnableShoot(bool enable);
  bool IsShootEnabled() const { return enableShoot_; }
  void EnableAutoShoot(bool enable);
  bool IsAutoShoot() const { return autoShoot_; }
  void SetScoreRatio(float ratio);
  void PlayShootButtonAnim();
  void StopShootButtonAnim();
  Engine::Subscription RegisterOnPressShootButtonEvent(std::function<void()> action) {
    return onShotBall_.Register(std::move(action));
  }

 private:
  void OnPressShootButton_();

  std::shared_ptr<PlayerControlView> view_;
  std::shared_ptr<FrameView> frameView_;
  std::shared_ptr<Engine::Runtime> runtime_;
  bool enableShoot_ = true;
  bool autoShoot_ = false;
  Engine::SingleListener<> onShotBall_;
  Engine::Subscription shootPressed_;
  Engine::Subscription autoPressed_;
};
ENGINE_DI_FACTORY_DECL(PlayerControlPresenter)

}  // namespace GameLogic::PinBall
