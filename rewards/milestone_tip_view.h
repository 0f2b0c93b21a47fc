#pragma once
// The pet room's award-gained tip: a message, the award's amount and picture, and a leave button.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameLogic::GameSystem {
class ScreenAnimator;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::RewardSystem {

class IMileStoneTipView {
 public:
  virtual ~IMileStoneTipView() = default;
  virtual void OpenSuccessHint() = 0;
  // The leave button's one click handler, replacing the earlier one.
  virtual void RegisterOnLeaveButtonClick(std::function<void()> close) = 0;
  virtual void SetSuccessHintText(const std::string& message) = 0;
  virtual void SetAwardStatus(int awardAmount, const Engine::Sprite& awardSprite) = 0;
  virtual void Show() = 0;
  // Through the panel animator: refused while another panel's animation runs.
  virtual void ShowAnim() = 0;
  virtual void Hide() = 0;
  virtual void HideAnim() = 0;
  virtual void PlayOpenSuccessHintSound() = 0;
  virtual void PlayClickOkButtonSound() = 0;
  virtual void PlayObtainAwardSound() = 0;
};

class MileStoneTipView : public GameFramework::ScreenViewBase, public IMileStoneTipView {
 public:
  struct Parts {
    Engine::GameObject* successHint = nullptr;
    Engine::GameObject* failHint = nullptr;
    Engine::UI::Text* successText = nullptr;
    Engine::UI::Text* failText = nullptr;
    Engine::UI::Text* awardAmount = nullptr;
    Engine::UI::Image* awardImage = nullptr;
    GameUI::UIButtonView* leaveButton = nullptr;
    Engine::Animator* animator = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  // Given by the module when the container makes the view.
  void SetGameSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> player) {
    gameSoundPlayer_ = std::move(player);
  }
  void SetScreenAnimator(std::shared_ptr<GameSystem::ScreenAnimator> animator) {
    screenAnimator_ = std::move(animator);
  }

  void OpenSuccessHint() override;
  void RegisterOnLeaveButtonClick(std::function<void()> close) override;
  void SetSuccessHintText(const std::string& message) override;
  void SetAwardStatus(int awardAmount, const Engine::Sprite& awardSprite) override;
  void Show() override { ScreenViewBase::Show(); }
  void ShowAnim() override;
  void Hide() override { ScreenViewBase::Hide(); }
  void HideAnim() override;
  void PlayOpenSuccessHintSound() override;
  void PlayClickOkButtonSound() override;
  void PlayObtainAwardSound() override;
  // The failure variant, which nothing opens.
  void SetFailHintText(const std::string& message);
  void OpenFailHint();

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
  std::shared_ptr<GameSystem::ScreenAnimator> screenAnimator_;
  Engine::Subscription onLeave_;
};
// "MileStoneTipView": both variants with their texts, the amount, the picture, the leave button and the
// animator with its hide state.
Engine::ObjectTemplate MileStoneTipViewTemplate();

}  // namespace GameLogic::RewardSystem
