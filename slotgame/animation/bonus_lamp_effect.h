#pragma once
// The fruit award's own phase: the jackpot tune, the full-screen bonus effect and the cat's bonus
// animation; the phase ends a fixed time later.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "slotgame/animation/animator_sets.h"

namespace GameFramework::Audio {
class GameBGMPlayer;
}
namespace GameFramework::Timer {
class DelayEventTrigger;
}
namespace GameUI {
class AnimatorPlayer;
}

namespace GameLogic::LittlePirrinGame {

class LittleGameCatPresenter;

class IBonusAwardEffectView {
 public:
  virtual ~IBonusAwardEffectView() = default;
  virtual void Hide() = 0;
  // Shows the effect; it hides itself when its animation is over.
  virtual void PlayBonusEffect() = 0;
};

class BonusAwardEffectView : public GameFramework::ScreenViewBase, public IBonusAwardEffectView {
 public:
  static constexpr float kEffectSeconds = 3.8f;
  void SetParts(GameUI::AnimatorPlayer* animatorPlayer) { animatorPlayer_ = animatorPlayer; }
  void Hide() override { ScreenViewBase::Hide(); }
  void PlayBonusEffect() override;

 protected:
  void SetUpHook_() override;

 private:
  GameUI::AnimatorPlayer* animatorPlayer_ = nullptr;
};
// The view with its animator ("Show", 3.8 s) on one object.
Engine::ObjectTemplate BonusAwardEffectViewTemplate();

class BonusAwardEffectPresenter {
 public:
  using Inject = Engine::DI::Deps<IBonusAwardEffectView>;
  explicit BonusAwardEffectPresenter(std::shared_ptr<IBonusAwardEffectView> view)
      : bonusAwardEffectView_(std::move(view)) {}
  void PlayBonusEffect() { bonusAwardEffectView_->PlayBonusEffect(); }
  void Hide() { bonusAwardEffectView_->Hide(); }

 private:
  std::shared_ptr<IBonusAwardEffectView> bonusAwardEffectView_;
};
ENGINE_DI_FACTORY_DECL(BonusAwardEffectPresenter)

}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::AnimationSystem {

// Lights no lamp and needs no ticking: its end comes from its own delay.
class BonusLampEffectAnimatorSet : public AnimatorSet {
 public:
  static constexpr float kEndSeconds = 3.8f;
  using Inject =
      Engine::DI::Deps<LittlePirrinGame::BonusAwardEffectPresenter, GameFramework::Timer::DelayEventTrigger,
                       GameFramework::Audio::GameBGMPlayer, LittlePirrinGame::LittleGameCatPresenter>;
  BonusLampEffectAnimatorSet(
      std::shared_ptr<LittlePirrinGame::BonusAwardEffectPresenter> bonusAwardEffectPresenter,
      std::shared_ptr<GameFramework::Timer::DelayEventTrigger> delayEventTrigger,
      std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer,
      std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter);

  void SetUp() override {}
  // A start while the last one still waits restarts the wait.
  void Start() override;
  void ClearOnEndOfMoveEvent() override {}
  void SetDrawAward(std::shared_ptr<LittlePirrinGame::BaseAwardData>) override {}
  void AnimatorUpdate(float) override {}
  Engine::Subscription RegisterOnEndOfSet(std::function<void()> callback) override {
    return onEndEvent_.Register(std::move(callback));
  }

 private:
  std::shared_ptr<LittlePirrinGame::BonusAwardEffectPresenter> bonusAwardEffectPresenter_;
  std::shared_ptr<GameFramework::Timer::DelayEventTrigger> delayEventTrigger_;
  std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer_;
  std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter_;
  Engine::SingleListener<> onEndEvent_;
};
ENGINE_DI_FACTORY_DECL(BonusLampEffectAnimatorSet)

}  // namespace GameLogic::AnimationSystem
