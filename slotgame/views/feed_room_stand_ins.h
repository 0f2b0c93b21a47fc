#pragma once
// The feed room's views and services as the scene build and its procedure use them, until the slot game
// lands: bare views made by templates, and services that record their calls.
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"
#include "framework/bases/stand_in_views.h"
#include "petroom/levels/pet_level_up_panel_view.h"
#include "slotgame/game/little_pirrin_game_object.h"

namespace GameLogic::LittlePirrinGame {

STAND_IN_SCREEN_VIEW_OF(IItemEffectBgView, ItemEffectBgView)
STAND_IN_SCREEN_VIEW(LittlePirrinGameBackGround)
STAND_IN_SCREEN_VIEW_OF(ILittlePirrinManualButtonView, LittlePirrinManualButtonView)
STAND_IN_SCREEN_VIEW_OF(ILeaveLittlePirrinGameButtonView, LeaveLittlePirrinGameButtonView)
STAND_IN_SCREEN_VIEW_OF(IBetButtonsView, BetButtonsView)
STAND_IN_SCREEN_VIEW_OF(IAutoPlayView, AutoPlayView)
STAND_IN_SCREEN_VIEW_OF(IGamblingStartView, GamblingStartView)
STAND_IN_SCREEN_VIEW_OF(IBlockadeStartView, BlockadeStartView)
// The increase-all-by-one and bet-all-credits buttons.
class IIncreaseAllView {
 public:
  virtual ~IIncreaseAllView() = default;
  virtual Engine::Subscription RegisterOnClickIncreaseAllInOneTimeButtonEvent(
      std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickIncreaseAllByAllCreditButtonEvent(
      std::function<void()> action) = 0;
  virtual void PlayClickIncreaseAllButtonSound() = 0;
  virtual void EnableButton() = 0;
  virtual void DisableButton() = 0;
  virtual void ClearButtonsAction() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
};
class IncreaseAllView : public GameFramework::StandInScreenView, public IIncreaseAllView {
 public:
  Engine::Subscription RegisterOnClickIncreaseAllInOneTimeButtonEvent(std::function<void()>) override {
    return {};
  }
  Engine::Subscription RegisterOnClickIncreaseAllByAllCreditButtonEvent(std::function<void()>) override {
    return {};
  }
  void PlayClickIncreaseAllButtonSound() override {}
  void EnableButton() override {}
  void DisableButton() override {}
  void ClearButtonsAction() override {}
  void OnUpdate(float) override {}
};
Engine::ObjectTemplate IncreaseAllViewTemplate();
STAND_IN_SCREEN_VIEW_OF(IResetAllView, ResetAllView)
// The odds board: nine counting number displays.
class IGameMagnificationView {
 public:
  virtual ~IGameMagnificationView() = default;
  virtual void SetUp() = 0;
  // Display `index` counts to `number`.
  virtual void SetNumber(int index, int number) = 0;
  virtual void OnUpdate(float deltaTime) = 0;
};
class GameMagnificationView : public GameFramework::StandInScreenView, public IGameMagnificationView {
 public:
  void SetRecorder(std::shared_ptr<GameFramework::CallRecorder> recorder) { recorder_ = std::move(recorder); }
  void SetUp() override { Record_("SetUp"); }
  void SetNumber(int index, int number) override { Record_(fmt::format("SetNumber({}, {})", index, number)); }
  void OnUpdate(float deltaTime) override { Record_(fmt::format("OnUpdate({})", deltaTime)); }

 private:
  void Record_(const std::string& operation) {
    if (recorder_) recorder_->Record("GameMagnificationView." + operation);
  }
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
};
Engine::ObjectTemplate GameMagnificationViewTemplate();
STAND_IN_SCREEN_VIEW_OF(ILittlePirrinGameCreditView, LittlePirrinGameCreditView)
STAND_IN_SCREEN_VIEW_OF(ILittlePirrinGameBuyCreditButtonView, LittlePirrinGameBuyCreditButtonView)
STAND_IN_SCREEN_VIEW_OF(IIntimacyCandyEffectView, IntimacyCandyEffectView)
STAND_IN_SCREEN_VIEW_OF(ILuckyCoinEffectView, LuckyCoinEffectView)
STAND_IN_SCREEN_VIEW_OF(IHotCheeseEffectView, HotCheeseEffectView)
STAND_IN_SCREEN_VIEW_OF(IShinningFireworkEffectView, ShinningFireworkEffectView)
STAND_IN_SCREEN_VIEW_OF(IBonusAwardEffectView, BonusAwardEffectView)
STAND_IN_SCREEN_VIEW_OF(IOnceMoreAwardView, OnceMoreAwardView)
STAND_IN_SCREEN_VIEW_OF(ITrainAwardView, TrainAwardView)
STAND_IN_SCREEN_VIEW_OF(ICreditNotEnoughView, CreditNotEnoughView)
STAND_IN_SCREEN_VIEW_OF(IPleaseBetTipView, PleaseBetTipView)
// The manual's page.
class ILittlePirrinManualDetailView {
 public:
  virtual ~ILittlePirrinManualDetailView() = default;
  virtual void Hide() = 0;
};
class LittlePirrinManualDetailView : public GameFramework::StandInScreenView,
                                     public ILittlePirrinManualDetailView {
 public:
  void Hide() override { StandInScreenView::Hide(); }
};
Engine::ObjectTemplate LittlePirrinManualDetailViewTemplate();
STAND_IN_SCREEN_VIEW(FruteroUIView)
STAND_IN_SCREEN_VIEW_OF(IPetCardView, PetCardView)
STAND_IN_SCREEN_VIEW_OF(IPetCardManualView, PetCardManualView)
STAND_IN_SCREEN_VIEW_OF(IGameCheckOutView, GameCheckOutView)
STAND_IN_SCREEN_VIEW_OF(ITreasureBoxPanelView, TreasureBoxPanelView)
STAND_IN_SCREEN_VIEW(LevelUpCardView)

// The golden-coin pop-up.
class ILoveAwardView {
 public:
  virtual ~ILoveAwardView() = default;
  virtual void SetRateNumber(int goldAwardGoldNumber) = 0;
  virtual void SetBetNumber(int betNumber) = 0;
  // Shows the pop-up and closes it after its animation.
  virtual void Play() = 0;
  virtual void Hide() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  // Seconds of the pop-up's animation.
  virtual float GetLoveAwardAnimationDurationTime() = 0;
};
// Records its calls on the call log it is given.
class LoveAwardView : public GameFramework::StandInScreenView, public ILoveAwardView {
 public:
  void SetRecorder(std::shared_ptr<GameFramework::CallRecorder> recorder) { recorder_ = std::move(recorder); }
  void SetRateNumber(int goldAwardGoldNumber) override {
    Record_(fmt::format("SetRateNumber({})", goldAwardGoldNumber));
  }
  void SetBetNumber(int betNumber) override { Record_(fmt::format("SetBetNumber({})", betNumber)); }
  void Play() override { Record_("Play"); }
  void Hide() override {
    Record_("Hide");
    StandInScreenView::Hide();
  }
  void OnUpdate(float deltaTime) override { Record_(fmt::format("OnUpdate({})", deltaTime)); }
  float GetLoveAwardAnimationDurationTime() override { return 0.0f; }

 private:
  void Record_(const std::string& operation) {
    if (recorder_) recorder_->Record("LoveAwardView." + operation);
  }
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
};
Engine::ObjectTemplate LoveAwardViewTemplate();

// Services of the slot game the scene build's procedure calls; each records its calls.
// The feed room's coins: the coins the game shows and the coins bet in this visit.
class LittlePirrinGameCreditPresenter : public GameFramework::RecordingLoopService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LittlePirrinGameCreditPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingLoopService("LittlePirrinGameCreditPresenter", std::move(recorder)) {}
  int GetCurrentCredits() const { return currentPlayerCredit_; }
  void SetCurrentCredits(int credits) { currentPlayerCredit_ = credits; }
  int GetCurrentSpendCredit() const { return currentSpendCredit_; }
  void DecreaseCredit(int amount) {
    Record_(fmt::format("DecreaseCredit({})", amount));
    currentPlayerCredit_ -= amount;
    currentSpendCredit_ += amount;
  }

 private:
  int currentPlayerCredit_ = 0;
  int currentSpendCredit_ = 0;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameCreditPresenter)
STAND_IN_RECORDING_SERVICE(StatementSetter, GameFramework::RecordingLoopService)
class LeaveLittlePirrinGameButtonPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LeaveLittlePirrinGameButtonPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LeaveLittlePirrinGameButtonPresenter", std::move(recorder)) {}
  void EnableAction() { Record_("EnableAction"); }
  void DisableAction() { Record_("DisableAction"); }
};
ENGINE_DI_FACTORY_DECL(LeaveLittlePirrinGameButtonPresenter)
STAND_IN_RECORDING_SERVICE(GameCheckOutPresenter, GameFramework::RecordingService)

// The chosen coins-per-bet of a mini-game, one per game told apart by its tag; fixed here until the
// game-entry panel lands.
struct PingBallRatioTag {};
struct LittlePirrinRatioTag {};
class GameScoreRatioModel {
 public:
  float GetCurrentRatio() const { return currentRatio_; }
  void SetCurrentRatio(float ratio) { currentRatio_ = ratio; }

 private:
  float currentRatio_ = 1;
};
ENGINE_DI_FACTORY_DECL(GameScoreRatioModel)

}  // namespace GameLogic::LittlePirrinGame
