/*
 * Presents the spin animator as an AnimatorSet that reports one end event of its own. The
 * animator's end reaches the set through animatorEnd_, and InvokeOnEnd passes it to the listener
 * kept in onEnd_. The module owns the speed object that the set reads at each SetDrawAward.
 */
#pragma once
// The first phase of every round's lamp show: the spin onto the drawn lamp, with a random slow-down.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/kernel/scene_module.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/lamps/position_trackers.h"

namespace Engine {
class Random;
}

namespace GameLogic::AnimationSystem {

class OneContinuousAnimator;

class OneContinuousAnimatorSet : public AnimatorSet {
 public:
  using Inject = Engine::DI::Deps<OneContinuousAnimator, ContinuousAnimatorSpeed, Engine::Random>;
  OneContinuousAnimatorSet(std::shared_ptr<OneContinuousAnimator> oneContinuousAnimator,
                           std::shared_ptr<ContinuousAnimatorSpeed> animatorSpeed,
                           std::shared_ptr<Engine::Random> random);

  void SetUp() override;
  void Start() override;
  void ClearOnEndOfMoveEvent() override;
  void SetDrawAward(std::shared_ptr<LittlePirrinGame::BaseAwardData> award) override;
  void AnimatorUpdate(float deltaTime) override;
  Engine::Subscription RegisterOnEndOfSet(std::function<void()> callback) override;
  void InvokeOnEnd() { onEnd_.Invoke(); }
  void Stop();
  // The next spin starts at position 0.
  void ResetPos();

 private:
  std::vector<SequenceAnimationSetting> sequenceWheelLampAnimations_;
  std::shared_ptr<OneContinuousAnimator> oneContinuousAnimator_;
  std::shared_ptr<ContinuousAnimatorSpeed> animatorSpeed_;
  std::shared_ptr<Engine::Random> random_;
  // Filled by RegisterOnEndOfSet. ClearOnEndOfMoveEvent acts on the animator and leaves this
  // listener in place.
  Engine::SingleListener<> onEnd_;
  // Keeps the registration made in SetUp; its callback captures this, so the set must outlive the
  // registration.
  Engine::Subscription animatorEnd_;
  std::shared_ptr<LittlePirrinGame::BaseAwardData> awardData_;
};
ENGINE_DI_FACTORY_DECL(OneContinuousAnimatorSet)

// Binds the spin, its speed and the reset of every lamp show.
class OneContinuousAnimatorModule : public GameFramework::SceneModule {
 public:
  void Load() override;
  const ContinuousAnimatorSpeed& GetAnimatorSpeed() const { return *animatorSpeed_; }

 private:
  void BindOneContinuousAnimator();
  // Created with the module, so GetAnimatorSpeed can be called before Load. The current values are
  // 0 until Reset or IncreaseSpeedOf runs.
  std::shared_ptr<ContinuousAnimatorSpeed> animatorSpeed_ = std::make_shared<ContinuousAnimatorSpeed>();
};

}  // namespace GameLogic::AnimationSystem
