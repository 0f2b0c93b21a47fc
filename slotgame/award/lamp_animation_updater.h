#pragma once
// The per-frame tick of the award shows, and the blinker that lights ring lamps one after another.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

class Flasher;
struct FlashingSetting;

namespace GameLogic::AnimationSystem::Animator {
class LampFlashingContent;
}  // namespace GameLogic::AnimationSystem::Animator

namespace GameLogic::LittlePirrinGame {
class IBrightLampsView;
}

namespace GameLogic::AnimationSystem {

class OneContinuousAnimatorSet;
class ShootingAnimatorSet;
class GrandChampionFlashingAnimator;
class TrainAnimatorSet;

class LampAnimatorSetUpdator {
 public:
  using Inject = Engine::DI::Deps<OneContinuousAnimatorSet, ShootingAnimatorSet,
                                  GrandChampionFlashingAnimator, TrainAnimatorSet>;
  LampAnimatorSetUpdator(std::shared_ptr<OneContinuousAnimatorSet> oneContinuousAnimatorSet,
                         std::shared_ptr<ShootingAnimatorSet> shootingAnimatorSet,
                         std::shared_ptr<GrandChampionFlashingAnimator> grandChampionFlashingAnimator,
                         std::shared_ptr<TrainAnimatorSet> trainAnimatorSet);
  virtual ~LampAnimatorSetUpdator() = default;
  // The spin, the shots, the flashing, the train: in this order.
  virtual void OnUpdate(float deltaTime);

 private:
  std::shared_ptr<OneContinuousAnimatorSet> oneContinuousAnimatorSet_;
  std::shared_ptr<ShootingAnimatorSet> shootingAnimatorSet_;
  std::shared_ptr<GrandChampionFlashingAnimator> grandChampionFlashingAnimator_;
  std::shared_ptr<TrainAnimatorSet> trainAnimatorSet_;
};
ENGINE_DI_FACTORY_DECL(LampAnimatorSetUpdator)

// Blinks the lamp of each entry of a flashing content for the entry's duration, one entry after another.
class TrainFlasher {
 public:
  using Inject = Engine::DI::Deps<Flasher, LittlePirrinGame::IBrightLampsView>;
  TrainFlasher(std::shared_ptr<Flasher> flasher,
               std::shared_ptr<LittlePirrinGame::IBrightLampsView> brightLampsView);
  virtual ~TrainFlasher() = default;

  virtual void SetUp();
  virtual void SetFlashingContent(std::shared_ptr<Animator::LampFlashingContent> content) {
    flashingContent = std::move(content);
  }
  // From the first entry.
  virtual void Start();
  virtual void StartCurrentFlashing();
  void StartFlashingWithSetting(const FlashingSetting& setting);
  // The flasher's end: the content moves on, the previous lamp lit again when asked, then the listener.
  void ProgressNextFlashing();
  void CheckAndLightUpPreviousFlashLamp();
  void SetTurnOnInEnd(bool turnOn) { isTurnOnInTheEnd_ = turnOn; }
  Engine::Subscription RegisterOnProgress(std::function<void()> callback) {
    return onProgress_.Register(std::move(callback));
  }
  virtual void AddTime(float deltaTime);
  void Stop();
  const std::shared_ptr<Animator::LampFlashingContent>& GetFlashingContent() const { return flashingContent; }

 private:
  int CurrentLamp_() const;

  std::shared_ptr<Flasher> flasher_;
  std::shared_ptr<LittlePirrinGame::IBrightLampsView> brightLampsView_;
  std::shared_ptr<Animator::LampFlashingContent> flashingContent;
  Engine::SingleListener<> onProgress_;
  bool isTurnOnInTheEnd_ = false;
  Engine::Subscription flashOn_;
  Engine::Subscription flashOff_;
  Engine::Subscription flashEnd_;
};
ENGINE_DI_FACTORY_DECL(TrainFlasher)

}  // namespace GameLogic::AnimationSystem
