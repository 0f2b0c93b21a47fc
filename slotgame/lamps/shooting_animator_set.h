/*
 * Ties the dispatcher, queue, pattern creator and info pool together behind the AnimatorSet
 * interface. The emit pattern and the speed are settings kept here until SetDrawAward reads them,
 * so they take effect with the next award and not on shots already prepared. Start plays what
 * SetDrawAward put into the queue.
 */
#pragma once
// The shooting phase of an additional award's show: shots from the landed lamp to each further lamp.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "slotgame/animation/animator_sets.h"

namespace GameFramework::Audio {
class GameSoundPlayer;
}

namespace GameLogic::AnimationSystem {

class ShootingAnimatorDispatcher;
class ShootingEmitQueue;
class EmitPatternCreator;
class ShootingInfoPool;
class OnceMoreAwardPresenter;

class ShootingAnimatorSet : public AnimatorSet {
 public:
  using Inject =
      Engine::DI::Deps<ShootingAnimatorDispatcher, ShootingEmitQueue, EmitPatternCreator, ShootingInfoPool,
                       GameFramework::Audio::GameSoundPlayer, OnceMoreAwardPresenter>;
  ShootingAnimatorSet(std::shared_ptr<ShootingAnimatorDispatcher> dispatcher,
                      std::shared_ptr<ShootingEmitQueue> emitQueue,
                      std::shared_ptr<EmitPatternCreator> patternCreator,
                      std::shared_ptr<ShootingInfoPool> shootingInfoPool,
                      std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer,
                      std::shared_ptr<OnceMoreAwardPresenter> onceMoreAwardPresenter);

  void SetUp() override;
  void Start() override;
  void ClearOnEndOfMoveEvent() override;
  // The award must be a DrawAwardData; its additional awards are the shots.
  void SetDrawAward(std::shared_ptr<LittlePirrinGame::BaseAwardData> award) override;
  void AnimatorUpdate(float deltaTime) override;
  // The once-more panel hides before the given listener runs.
  Engine::Subscription RegisterOnEndOfSet(std::function<void()> callback) override;
  // The pattern stays in use for later awards until another one is set.
  void SetEmitPattern(std::vector<int> pattern) { emitPattern_ = std::move(pattern); }
  // Stops every emitter at once.
  void Abort();
  void ResetSpeed() { currentPlayNextDuration_ = plaNextDuration_; }
  // Works from the base interval, so repeated calls do not add up: 2 gives 0.01 and a following 4
  // gives 0.005. mag must not be 0.
  void IncreaseSpeedOf(int mag) { currentPlayNextDuration_ = plaNextDuration_ / static_cast<float>(mag); }

 private:
  std::shared_ptr<ShootingAnimatorDispatcher> dispatcher_;
  // SetUp gives this same object to the dispatcher, so the contents set here are what it dequeues.
  std::shared_ptr<ShootingEmitQueue> emitQueue_;
  std::shared_ptr<EmitPatternCreator> patternCreator_;
  std::shared_ptr<ShootingInfoPool> shootingInfoPool_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
  std::shared_ptr<OnceMoreAwardPresenter> onceMoreAwardPresenter_;
  std::vector<int> emitPattern_;
  float plaNextDuration_ = 0.02f;
  float currentPlayNextDuration_ = 0.02f;
  // Replaced at each Start by a new registration of the once-more listener.
  Engine::Subscription emitEnd_;
  Engine::Subscription clearedEnd_;
};
ENGINE_DI_FACTORY_DECL(ShootingAnimatorSet)

}  // namespace GameLogic::AnimationSystem
