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
#include "network/records/item_records.h"
#include "petroom/levels/pet_level_up_panel_view.h"
#include "petslots/card/pet_card_view.h"
#include "slotgame/animation/bonus_lamp_effect.h"
#include "slotgame/animation/once_more_award.h"
#include "slotgame/game/little_pirrin_game_object.h"
#include "slotgame/views/slot_game_stand_ins.h"

namespace GameLogic::LittlePirrinGame {

STAND_IN_SCREEN_VIEW_OF(IItemEffectBgView, ItemEffectBgView)
STAND_IN_SCREEN_VIEW(LittlePirrinGameBackGround)
STAND_IN_SCREEN_VIEW_OF(ILittlePirrinManualButtonView, LittlePirrinManualButtonView)
STAND_IN_SCREEN_VIEW_OF(ILeaveLittlePirrinGameButtonView, LeaveLittlePirrinGameButtonView)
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
STAND_IN_SCREEN_VIEW_OF(IIntimacyCandyEffectView, IntimacyCandyEffectView)
STAND_IN_SCREEN_VIEW_OF(ILuckyCoinEffectView, LuckyCoinEffectView)
STAND_IN_SCREEN_VIEW_OF(IHotCheeseEffectView, HotCheeseEffectView)
STAND_IN_SCREEN_VIEW_OF(IShinningFireworkEffectView, ShinningFireworkEffectView)
STAND_IN_SCREEN_VIEW_OF(ITrainAwardView, TrainAwardView)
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
STAND_IN_RECORDING_SERVICE(StatementSetter, GameFramework::RecordingLoopService)
// The game's leave button.
class LeaveLittlePirrinGameButtonPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LeaveLittlePirrinGameButtonPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LeaveLittlePirrinGameButtonPresenter", std::move(recorder)) {}
  void DisableAction() { Record_("DisableAction"); }
  void EnableAction() { Record_("EnableAction"); }
};
ENGINE_DI_FACTORY_DECL(LeaveLittlePirrinGameButtonPresenter)
// The big intimacy candy's effect on screen.
class IntimacyCandyEffectPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit IntimacyCandyEffectPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("IntimacyCandyEffectPresenter", std::move(recorder)) {}
  void ShowEffect(GameNetwork::ItemEnum item) {
    Record_(fmt::format("ShowEffect({})", static_cast<int>(item)));
  }
  void CloseEffect() { Record_("CloseEffect"); }
};
ENGINE_DI_FACTORY_DECL(IntimacyCandyEffectPresenter)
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
