#pragma once
// The pin-ball game's manual page, opened from the frame's manual button.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"

namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::PinBall {

class PinBallGameManualView : public GameFramework::ScreenViewBase {
 public:
  void SetParts(GameUI::UIButtonView* leaveButton) { leaveButton_ = leaveButton; }
  // The close button: the sound "No", then hidden.
  void OnClickLeaveButton();

 protected:
  // Hidden until shown.
  void SetUpHook_() override;

 private:
  GameUI::UIButtonView* leaveButton_ = nullptr;
  Engine::Subscription leaveClicked_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;

 public:
  // Declared after the member it names.
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&PinBallGameManualView::gameSoundPlayer_>>;
};
// "PinBallGameManualView" with its close button "leaveButton_"; a modal page.
Engine::ObjectTemplate PinBallGameManualViewTemplate();

class PinBallGameManualPresenter {
 public:
  using Inject = Engine::DI::Deps<PinBallGameManualView>;
  explicit PinBallGameManualPresenter(std::shared_ptr<PinBallGameManualView> view) : view_(std::move(view)) {}
  void Show();

 private:
  std::shared_ptr<PinBallGameManualView> view_;
};
ENGINE_DI_FACTORY_DECL(PinBallGameManualPresenter)

}  // namespace GameLogic::PinBall
