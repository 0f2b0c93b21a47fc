#pragma once
// The after-game treasure-box panel: three boxes with their awards, thresholds and open buttons above the
// intimacy bar's number, the no-free notice and the Next and skip buttons.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"

namespace Engine {
class GameObject;
}
namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameFramework::Numbers {
class UINumber;
}
namespace GameUI {
class AnimatorPlayer;
class SingleAwardBoxView;
class UIButtonView;
}  // namespace GameUI
namespace GameLogic::PetRoomSystem {
class BgViewController;
}

namespace GameLogic::RewardSystem {

class ITreasureBoxPanelView {
 public:
  static constexpr int kBoxCount = 3;
  virtual ~ITreasureBoxPanelView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Every box: effects off, rotation stopped, buttons hidden.
  virtual void InitTreasureBox() = 0;
  virtual void PlayInitBoxAnimation() = 0;
  virtual void CloseScoreShinning() = 0;
  // The intimacy number under the boxes.
  virtual void SetNumber(int number) = 0;
  // Per box, in panel order.
  virtual void SetUnlockScore(const std::vector<int>& scores) = 0;
  virtual void SetCreditAmount(const std::vector<int>& prices) = 0;
  virtual void SetAwardSprite(const std::vector<Engine::Sprite>& sprites) = 0;
  virtual void SetAwardAmounts(const std::vector<int>& amounts) = 0;
  virtual void SetPaymentSprite(int index, const Engine::Sprite& sprite) = 0;
  virtual void RegisterOnClickPaymentActionOf(int index, std::function<void()> action) = 0;
  virtual void RegisterOnClickFreeBtnEvent(int index, std::function<void()> action) = 0;
  // Every box's buttons switch to the paid one (shown or not).
  virtual void OpenAllPaymentBtns() = 0;
  // The first n boxes' buttons switch to the free one.
  virtual void OpenFreesBtns(int count) = 0;
  virtual void OpenAllTreasureBtn() = 0;
  // The first n boxes' buttons shown with the free one.
  virtual void OpenFreeBtnFromFront(int count) = 0;
  // The last n boxes' buttons shown with the paid one.
  virtual void OpenPayBtnFromLast(int count) = 0;
  virtual void CloseTreasureBtn(int index) = 0;
  // The box's unlock; the third box's shows its particle too.
  virtual void Unlock(int index) = 0;
  // The box opens and its effects rotate; then the box-open action.
  virtual void OpenBoxAward(int index) = 0;
  virtual void ActiveEffects(bool active) = 0;
  // The notice that no box is free, for 3.7 s.
  virtual void OpenNoFree() = 0;
  virtual void PlayProgressBarEndAnimation() = 0;
  virtual void OpenNextBtn() = 0;
  virtual void CloseNextBtn() = 0;
  virtual void OpenSkipButton() = 0;
  virtual void CloseSkipButton() = 0;
  virtual Engine::Subscription RegisterClickNextBtn(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickSkipButtonEvent(std::function<void()> action) = 0;
  virtual void RegisterBoxButtonClick(std::function<void()> action) = 0;
  virtual void PlayOnClickNextButtonSound() = 0;
  virtual float GetDelayOpenBoxTime() const = 0;
};

class TreasureBoxPanelView : public GameFramework::ScreenViewBase, public ITreasureBoxPanelView {
 public:
  struct Parts {
    std::array<GameUI::SingleAwardBoxView*, kBoxCount> singleAwardBoxView{};
    std::vector<Engine::GameObject*> adjustBars;
    Engine::GameObject* thirdBoxParticle = nullptr;
    GameUI::UIButtonView* nextButton = nullptr;
    GameUI::UIButtonView* skipButton = nullptr;
    GameFramework::Numbers::UINumber* treasureBoxNumber = nullptr;
    GameUI::AnimatorPlayer* noFreeAnimator = nullptr;
    PetRoomSystem::BgViewController* progressBarEndAnimator = nullptr;
    float delayOpenBoxTime = 1.0f;
  };
  // Set by the template.
  void SetParts(const Parts& parts) { parts_ = parts; }
  void SetGameSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> player) {
    gameSoundPlayer_ = std::move(player);
  }

  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void InitTreasureBox() override;
  void PlayInitBoxAnimation() override;
  void CloseScoreShinning() override;
  void SetNumber(int number) override;
  void SetUnlockScore(const std::vector<int>& scores) override;
  void SetCreditAmount(const std::vector<int>& prices) override;
  void SetAwardSprite(const std::vector<Engine::Sprite>& sprites) override;
  void SetAwardAmounts(const std::vector<int>& amounts) override;
  void SetPaymentSprite(int index, const Engine::Sprite& sprite) override;
  void RegisterOnClickPaymentActionOf(int index, std::function<void()> action) override;
  void RegisterOnClickFreeBtnEvent(int index, std::function<void()> action) override;
  void OpenAllPaymentBtns() override;
  void OpenFreesBtns(int count) override;
  void OpenAllTreasureBtn() override;
  void OpenFreeBtnFromFront(int count) override;
  void OpenPayBtnFromLast(int count) override;
  void CloseTreasureBtn(int index) override;
  void Unlock(int index) override;
  void OpenBoxAward(int index) override;
  void ActiveEffects(bool active) override;
  void OpenNoFree() override;
  void PlayProgressBarEndAnimation() override;
  void OpenNextBtn() override;
  void CloseNextBtn() override;
  void OpenSkipButton() override;
  void CloseSkipButton() override;
  Engine::Subscription RegisterClickNextBtn(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickSkipButtonEvent(std::function<void()> action) override;
  void RegisterBoxButtonClick(std::function<void()> action) override { openBoxAward_ = std::move(action); }
  void PlayOnClickNextButtonSound() override;
  float GetDelayOpenBoxTime() const override { return parts_.delayOpenBoxTime; }

 protected:
  // Checks every part, hides the bar pieces, sets the boxes, number, buttons and notice up, hides the notice.
  void SetUpHook_() override;

 private:
  // The box at a panel position; another position is an index error.
  GameUI::SingleAwardBoxView& Box_(int index) const;
  // A count of boxes limited to the panel's.
  static int Clamp_(int count);

  Parts parts_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
  std::function<void()> openBoxAward_ = [] {};
  std::array<Engine::Subscription, kBoxCount> paymentClicks_;
  std::array<Engine::Subscription, kBoxCount> freeClicks_;
};

// "TreasureBoxPanelView" with "SingleAwardBoxView0" to "SingleAwardBoxView2" (each with its award, score,
// effects and "treasureBoxBtn_" holding "freeBtn_" and "paymentBtn_"), "nextButton_", "skipButton_",
// "treasureBoxNumber_", "noFreeAnimator_" and the bar background "progressBarEndAnimator_".
Engine::ObjectTemplate TreasureBoxPanelViewTemplate();

}  // namespace GameLogic::RewardSystem
