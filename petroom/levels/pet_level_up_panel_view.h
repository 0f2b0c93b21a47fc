#pragma once
// The cat level-up panel of the result statement: stacked star, coin and diamond labels, the score, the
// cat's name, the level bar's place and the exit and skip buttons.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"

namespace Engine {
class Animator;
class Transform;
namespace UI {
class Text;
}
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
namespace GameLogic::PetRoomSystem {
class AutoSortTextView;
}

namespace GameLogic::LittlePirrinGame {

class IPetLevelUpPanelView {
 public:
  virtual ~IPetLevelUpPanelView() = default;
  // Label 0, 1 and 2: the stars, coins and diamonds won.
  virtual void SetStarCount(int n) = 0;
  virtual void SetCoinCounts(int n) = 0;
  virtual void SetDiamondCounts(int n) = 0;
  // Shown with the exit button hidden, the labels cleared and the anchor hidden.
  virtual void OpenPanel() = 0;
  virtual void Hide() = 0;
  // Exit button hidden, skip button shown.
  virtual void Initialize() = 0;
  virtual void SetPetLevelUpSkipButtonActive(bool active) = 0;
  virtual void OpenExitBtn() = 0;
  virtual void SetScore(int n) = 0;
  virtual void ResetLevelUpAward() = 0;
  virtual void SetCatName(const std::string& text) = 0;
  virtual Engine::Subscription RegisterOnExitButtonClick(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnSkipProcessButtonClickEvent(std::function<void()> action) = 0;
  virtual void PlayClickExitButtonSound() = 0;
};

class PetLevelUpPanelView : public GameFramework::ScreenViewBase, public IPetLevelUpPanelView {
 public:
  struct Parts {
    GameUI::UIButtonView* exitBtn = nullptr;
    GameUI::UIButtonView* skipBtn = nullptr;
    Engine::Transform* petLevelBarAnchor = nullptr;
    PetRoomSystem::AutoSortTextView* awardLabels = nullptr;
    Engine::Animator* labelAnimators[3] = {nullptr, nullptr, nullptr};
    GameFramework::Numbers::UINumber* score = nullptr;
    Engine::UI::Text* catName = nullptr;
  };
  // Set by the template.
  void SetParts(const Parts& parts) { parts_ = parts; }
  // The level bar view placed at the anchor at set-up; optional.
  void SetPetLevelBarView(GameFramework::SceneObjectViewBase* barView) { petLevelBarView_ = barView; }
  void SetGameSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> player) {
    gameSoundPlayer_ = std::move(player);
  }

  void SetStarCount(int n) override;
  void SetCoinCounts(int n) override;
  void SetDiamondCounts(int n) override;
  void OpenPanel() override;
  void Hide() override { ScreenViewBase::Hide(); }
  void Initialize() override;
  void SetPetLevelUpSkipButtonActive(bool active) override;
  void OpenExitBtn() override;
  void SetScore(int n) override;
  void ResetLevelUpAward() override;
  void SetCatName(const std::string& text) override;
  Engine::Subscription RegisterOnExitButtonClick(std::function<void()> action) override;
  Engine::Subscription RegisterOnSkipProcessButtonClickEvent(std::function<void()> action) override;
  void PlayClickExitButtonSound() override;

 protected:
  // Checks every part, places the level bar, sets the parts up, wires the label animations and hides the
  // panel until it is opened.
  void SetUpHook_() override;

 private:
  Parts parts_;
  GameFramework::SceneObjectViewBase* petLevelBarView_ = nullptr;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
};

// "PetLevelUpPanelView" with "exitBtn_", "skipBtn_", "petLevelBarAnchor_", "AutoSortTextView" (labels
// "starCountText_", "coinCountText_", "diamondCountText_", each with its animator), "score_" and "catName_".
Engine::ObjectTemplate PetLevelUpPanelViewTemplate();

}  // namespace GameLogic::LittlePirrinGame
