#pragma once
// The result statement panel after a mini-game: the cat's name, icon and level, the gained intimacy, the bar
// and text of current over needed, the yarn and room stars earned, and the skip and exit buttons.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "petslots/statement/game_result_statement_presenter.h"

namespace Engine {
class Animator;
class GameObject;
class Transform;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine
namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameFramework::Numbers {
class UINumber;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::PetSlotSystem {

class GameResultStatementView : public GameFramework::ScreenViewBase, public IGameResultStatementView {
 public:
  struct Parts {
    GameUI::UIButtonView* exitButton = nullptr;
    GameUI::UIButtonView* skipButton = nullptr;
    Engine::UI::Text* petNameText = nullptr;
    Engine::UI::Image* petImage = nullptr;
    Engine::UI::Text* petLevelText = nullptr;
    Engine::UI::Text* petIntimacyText = nullptr;
    Engine::UI::Text* petLevelStartText = nullptr;
    Engine::UI::Text* petYarnText = nullptr;
    Engine::Transform* petIntimacyBar = nullptr;
    GameFramework::Numbers::UINumber* increaseIntimacyNumber = nullptr;
    Engine::GameObject* roomLevelStarObject = nullptr;
    Engine::Animator* roomLevelStarAnimator = nullptr;
  };
  // Set by the template.
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void SetGameSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> player) {
    gameSoundPlayer_ = std::move(player);
  }

  Engine::Subscription RegisterOnClickExitButtonEvent(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickSkipButtonEvent(std::function<void()> action) override;
  void SetPetSettingSprite(const Engine::Sprite& sprite) override;
  void SetPetName(const std::string& name) override;
  void PlayGainRoomLevelStarAnimation() override;
  void SetGainRoomLevelStarAmount(int amount) override;
  void SetGainYarnAmount(int amount) override;
  void SetCurrentIntimacyMessage(int current, int needed) override;
  void SetProgressBar(float fraction) override;
  void SetPetLevel(int level) override;
  void SetIncreaseIntimacy(int amount) override;
  void ShowExitButton() override;
  void HideExitButton() override;
  void ShowSkipButton() override;
  void HideSkipButton() override;
  void PlayYesSound() override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }

 protected:
  // Checks every part, sets up both buttons and the gain number, activates the star and hides.
  void SetUpHook_() override;

 private:
  Parts parts_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
};
// "GameResultStatementView" with its buttons, texts, icon, bar, gain number and star.
Engine::ObjectTemplate GameResultStatementViewTemplate();

}  // namespace GameLogic::PetSlotSystem
